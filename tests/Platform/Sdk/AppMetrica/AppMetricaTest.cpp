/*
 * Drives the static AppMetrica calls against a scripted double of the SDK and checks what a caller
 * sees: state, callbacks, exceptions and the text of the recorded calls. A test sets the script
 * first (delay in frames, worker thread or not), makes its calls, then runs frames with Step until
 * the answer is due. The static calls and the `sdk` reference work on the same state, so a script
 * must be in place before the call it should affect.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "Platform/Sdk/AppMetrica/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::AppMetrica;

namespace {

class AppMetricaTest : public TestSupport::EngineTest {
 protected:
  StandIn& sdk = StandIn::Current();
};

TEST_F(AppMetricaTest, ActiveAtOnceThenTheActivationNoticeOnTheFrameAsked) {
  // The payload is valid, so the missing activation is what throws. The refused call still heads
  // the recorded list below: recording comes before the check.
  EXPECT_THROW(AppMetrica::ReportEvent("early", "{}"), std::logic_error);
  // With a delay of 3, Step(2) leaves the count at 0 and the next Step makes it 1, while
  // IsActivated is true before any frame has run.
  sdk.script().activation.delayFrames = 3;
  int notices = 0;
  AppMetrica::OnActivation().Subscribe([&](const AppMetricaConfig& c) {
    ++notices;
    EXPECT_EQ(c.ApiKey, "api-key");
  });
  AppMetricaConfig config("api-key");
  config.SessionTimeout = 300;
  config.Logs = false;
  config.UserProfileID = "device-1";
  AppMetrica::Activate(config);
  EXPECT_TRUE(AppMetrica::IsActivated());
  AppMetrica::SetUserProfileID("device-1");
  AppMetrica::ReportUserProfile(UserProfile()
                                    .Apply(Attribute::CustomNumber("deviceRAM").WithValue(3072))
                                    .Apply(Attribute::CustomString("skin").WithValue("red")));
  AppMetrica::ReportExternalAttribution(ExternalAttribution::AppsFlyer(R"({"af_status":"Organic"})"));
  // A second activation is recorded but has no other effect: the config keeps "api-key" and the
  // notice still comes once.
  AppMetrica::Activate(AppMetricaConfig("other"));
  Step(2);
  EXPECT_EQ(notices, 0);
  Step();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(sdk.config()->ApiKey, "api-key");
  EXPECT_EQ(sdk.calls(),
            (std::vector<std::string>{
                R"(ReportEvent("early", "{}"))",
                R"(Activate({"ApiKey":"api-key","SessionTimeout":300,"Logs":false,"UserProfileID":"device-1"}))",
                R"(SetUserProfileID("device-1"))",
                R"(ReportUserProfile({"deviceRAM":3072.0,"skin":"red"}))",
                R"(ReportExternalAttribution("appsflyer", "{\"af_status\":\"Organic\"}"))",
                R"(Activate({"ApiKey":"other"}))",
            }));
}

TEST_F(AppMetricaTest, StartupParamsAnswerOffTheMainThreadWhenAsked) {
  AppMetrica::Activate(AppMetricaConfig("api-key"));
  // The answer is due after 1 frame, on a worker thread.
  sdk.script().startupParams = {1, true};
  Sdk::TextMap params;
  std::thread::id answeredOn;
  AppMetrica::RequestStartupParams(
      [&](const Sdk::TextMap& result, const std::optional<std::string>& error) {
        answeredOn = std::this_thread::get_id();
        params = result;
        EXPECT_FALSE(error);
      },
      {"appmetrica_device_id", "appmetrica_uuid"});
  // The callback has not run inside the request itself, so the captured variables still hold their
  // initial values.
  EXPECT_TRUE(params.empty());
  Step();
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(params, (Sdk::TextMap{{"appmetrica_device_id", "standin-appmetrica_device_id"},
                                  {"appmetrica_uuid", "standin-appmetrica_uuid"}}));
  // AppMetrica is active here, so the malformed payload alone causes the exception.
  EXPECT_THROW(AppMetrica::ReportEvent("bad", "not json"), std::invalid_argument);
  sdk.Reset();
  EXPECT_FALSE(AppMetrica::IsActivated());
  EXPECT_TRUE(sdk.calls().empty());
}

}  // namespace
