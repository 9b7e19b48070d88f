/*
 * Tests the rule that Firebase calls throw until the dependency check has answered Available, and
 * how the asynchronous answers arrive. CheckAndFixDependenciesAsync returns a task that completes
 * after the scripted number of frames, on the main or a worker thread. Analytics, Installations
 * and Messaging calls depend on its result, so a test that uses them must complete the check
 * first. Reset takes the SDK back to the state before any check.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Engine/MainThread.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Firebase;

namespace {

class FirebaseTest : public TestSupport::EngineTest {
 protected:
  StandIn& sdk = StandIn::Current();
};

TEST_F(FirebaseTest, CallsAreRefusedUntilTheCheckAnswersAvailable) {
  sdk.script().dependencyCheck.delayFrames = 2;
  auto check = FirebaseApp::CheckAndFixDependenciesAsync();
  Step();
  EXPECT_FALSE(check->IsCompleted());
  // These two calls are refused while the check is pending, yet both appear in the recorded calls
  // below.
  EXPECT_THROW(FirebaseAnalytics::LogEvent("early", {Parameter("n", 1)}), FirebaseException);
  EXPECT_THROW(FirebaseAnalytics::SetConsent({{ConsentType::AdStorage, ConsentStatus::Granted}}), FirebaseException);
  Step();
  ASSERT_TRUE(check->IsCompletedSuccessfully());
  EXPECT_EQ(check->Result(), DependencyStatus::Available);

  Crashlytics::SetReportUncaughtExceptionsAsFatal(true);
  FirebaseAnalytics::SetUserId("device-1");
  FirebaseAnalytics::SetUserProperty("deviceRAM", "3072");
  // AdPersonalization is given first but AdStorage is recorded first, so the order of the
  // arguments does not survive.
  FirebaseAnalytics::SetConsent(
      {{ConsentType::AdPersonalization, ConsentStatus::Denied}, {ConsentType::AdStorage, ConsentStatus::Granted}});
  EXPECT_TRUE(Crashlytics::ReportUncaughtExceptionsAsFatal());
  EXPECT_EQ(sdk.calls(), (std::vector<std::string>{
                             "FirebaseApp.CheckAndFixDependenciesAsync()",
                             R"(FirebaseAnalytics.LogEvent("early", {"n":1}))",
                             R"(FirebaseAnalytics.SetConsent({"AdStorage":"Granted"}))",
                             "Crashlytics.SetReportUncaughtExceptionsAsFatal(true)",
                             R"(FirebaseAnalytics.SetUserId("device-1"))",
                             R"(FirebaseAnalytics.SetUserProperty("deviceRAM", "3072"))",
                             R"(FirebaseAnalytics.SetConsent({"AdStorage":"Granted","AdPersonalization":"Denied"}))",
                         }));
}

TEST_F(FirebaseTest, AnUnavailableDeviceKeepsFirebaseOff) {
  sdk.script().dependencyStatus = DependencyStatus::UnavilableMissing;
  auto check = FirebaseApp::CheckAndFixDependenciesAsync();
  Step();
  // An unavailable device is an ordinary result of the check and not a fault, so callers must look
  // at the status and not just at whether the task succeeded.
  ASSERT_TRUE(check->IsCompletedSuccessfully());
  // The spelling is part of the expected text here and in the exception message below, so renaming
  // the enumerator breaks both.
  EXPECT_EQ(Engine::Enum<DependencyStatus>::Name(check->Result()), "UnavilableMissing");
  EXPECT_EQ(sdk.checkedStatus(), DependencyStatus::UnavilableMissing);
  // Caught by hand because the message matters: it must name the refused call and the status that
  // the check gave.
  try {
    FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
    ADD_FAILURE() << "no exception";
  } catch (const FirebaseException& e) {
    EXPECT_STREQ(e.what(),
                 "FirebaseAnalytics.GetAnalyticsInstanceIdAsync: Firebase is not available (dependency check: "
                 "UnavilableMissing)");
  }
  EXPECT_THROW(FirebaseApp::DefaultInstance(), FirebaseException);
  EXPECT_THROW(FirebaseMessaging::GetTokenAsync(), FirebaseException);
}

TEST_F(FirebaseTest, TheCheckCanAnswerOnAWorkerThread) {
  sdk.script().dependencyCheck = {1, true};
  auto check = FirebaseApp::CheckAndFixDependenciesAsync();
  std::thread::id answeredOn;
  bool onMainThread = false;
  // This continuation runs on whichever thread completes the task, while the one below is queued
  // for the main thread.
  check->ContinueWith([&](const Task<DependencyStatus>&) {
    answeredOn = std::this_thread::get_id();
    // The SDK is usable from the completing thread.
    FirebaseAnalytics::SetUserId("device-1");
  });
  check->ContinueWithOnMainThread(
      [&](const Task<DependencyStatus>&) { onMainThread = Engine::MainThread::IsMainThread(); });
  Step();
  // A default id would also differ from the main thread's, so this line first proves that the
  // continuation ran at all.
  EXPECT_NE(answeredOn, std::thread::id());
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  EXPECT_FALSE(onMainThread);  // handed over: it runs at the start of the next frame
  Step();
  EXPECT_TRUE(onMainThread);
  EXPECT_EQ(sdk.calls().back(), R"(FirebaseAnalytics.SetUserId("device-1"))");
}

TEST_F(FirebaseTest, IdsAndTheTokenArriveOnTheNextFrame) {
  // With no delay the check completes inside the call, which is why DefaultInstance works on the
  // very next line.
  sdk.script().dependencyCheck.delayFrames = 0;
  FirebaseApp::CheckAndFixDependenciesAsync();
  FirebaseApp& app = FirebaseApp::DefaultInstance();
  std::vector<std::string> tokens;
  // Subscribed before the request because the token arrives twice, through the task and through
  // this event.
  FirebaseMessaging::TokenReceived().Subscribe([&](const TokenReceivedEventArgs& e) { tokens.push_back(e.Token); });

  auto instanceId = FirebaseAnalytics::GetAnalyticsInstanceIdAsync();
  auto installationId = FirebaseInstallations::GetInstance(app).GetIdAsync();
  auto token = FirebaseMessaging::GetTokenAsync();
  // Fails if even one of the three requests has already completed.
  EXPECT_FALSE(instanceId->IsCompleted() || installationId->IsCompleted() || token->IsCompleted());
  EXPECT_TRUE(tokens.empty());
  Step();
  EXPECT_EQ(instanceId->Result(), "standin-analytics-instance-id");
  EXPECT_EQ(installationId->Result(), "standin-installation-id");
  EXPECT_EQ(token->Result(), "standin-messaging-token");
  EXPECT_EQ(tokens, (std::vector<std::string>{"standin-messaging-token"}));

  // The renewal is due after 2 frames on the main thread, so the Step(2) below covers both it and
  // the failing id request.
  sdk.RenewToken("renewed", {2, false});
  sdk.script().installationIdFails = true;
  auto failed = FirebaseInstallations::GetInstance(app).GetIdAsync();
  Step(2);
  EXPECT_TRUE(failed->IsFaulted());
  EXPECT_EQ(tokens.back(), "renewed");

  // Reset clears the recorded calls, the check result and the token subscribers, so
  // DefaultInstance throws again.
  sdk.Reset();
  EXPECT_TRUE(sdk.calls().empty());
  EXPECT_EQ(sdk.checkedStatus(), std::nullopt);
  EXPECT_TRUE(FirebaseMessaging::TokenReceived().Empty());
  EXPECT_THROW(FirebaseApp::DefaultInstance(), FirebaseException);
}

}  // namespace
