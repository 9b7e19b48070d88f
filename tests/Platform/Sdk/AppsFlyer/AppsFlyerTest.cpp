/*
 * Checks the order of events around the AppsFlyer start: initSDK registers a listener, startSDK
 * sets off the request, and the response and the conversion data come on later frames. The script
 * decides whether the conversion succeeds or fails, after how many frames and on which thread.
 * Listener turns its callbacks into strings, so comparing one vector checks which callback ran,
 * with what text and in what order. The test owns the listener through a shared_ptr and can drop
 * it before the answer comes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::AppsFlyer;

namespace {

struct Listener : IAppsFlyerConversionData {
  void onConversionDataSuccess(const std::string& data) override { heard.push_back("success " + data); }
  void onConversionDataFail(const std::string& error) override { heard.push_back("fail " + error); }
  void onAppOpenAttribution(const std::string& data) override { heard.push_back("open " + data); }
  void onAppOpenAttributionFailure(const std::string& error) override { heard.push_back("open fail " + error); }
  std::vector<std::string> heard;
  // Stays at the default id, which stands for no thread, unless a derived listener sets it.
  std::thread::id thread;
};

class AppsFlyerTest : public TestSupport::EngineTest {
 protected:
  StandIn& sdk = StandIn::Current();
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(AppsFlyerTest, ConversionDataFollowsTheStartOnTheFrameAsked) {
  sdk.script().conversionData = Engine::JsonValue{{"af_status", "Non-organic"}, {"media_source", "ads"}};
  sdk.script().conversion.delayFrames = 2;
  std::vector<int> responses;
  AppsFlyer::OnRequestResponse().Subscribe(
      [&](const AppsFlyerRequestEventArgs& e) { responses.push_back(e.StatusCode); });

  // Starting before initSDK throws, yet the attempt is the first entry in the recorded calls.
  EXPECT_THROW(AppsFlyer::startSDK(), std::logic_error);
  AppsFlyer::setIsDebug(false);
  AppsFlyer::initSDK("dev-key", "", listener);
  AppsFlyer::setCustomerUserId("device-1");
  AppsFlyer::enableTCFDataCollection(true);
  // Three frames exceed the conversion delay of 2, so the silence shows that the delay counts from
  // startSDK and not from initSDK.
  Step(3);
  EXPECT_TRUE(listener->heard.empty());  // nothing before the start
  AppsFlyer::startSDK();
  AppsFlyer::updateServerUninstallToken("token");
  // The first frame after the start brings the request response (200); the conversion data needs
  // the second, as its delay is 2.
  Step();
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(responses, (std::vector<int>{200}));
  Step();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{R"(success {"af_status":"Non-organic","media_source":"ads"})"}));
  EXPECT_TRUE(sdk.started());
  // The listener is recorded as just true, so this list shows that one was passed but not which.
  EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"startSDK()", "setIsDebug(false)", R"(initSDK("dev-key", "", true))",
                                                   R"(setCustomerUserId("device-1"))", "enableTCFDataCollection(true)",
                                                   "startSDK()", R"(updateServerUninstallToken("token"))"}));
}

TEST_F(AppsFlyerTest, AFailureReachesALiveListenerOnAWorkerThread) {
  // With an error text set, the answer goes to onConversionDataFail instead of the success
  // callback.
  sdk.script().conversionError = "network down";
  sdk.script().conversion = {1, true};
  struct ThreadListener : Listener {
    void onConversionDataFail(const std::string& error) override {
      // The base callback does not note its thread, so the override does it before passing the
      // error on to be recorded.
      thread = std::this_thread::get_id();
      Listener::onConversionDataFail(error);
    }
  };
  auto threaded = std::make_shared<ThreadListener>();
  AppsFlyer::initSDK("dev-key", "", threaded);
  AppsFlyer::startSDK();
  Step();
  EXPECT_EQ(threaded->heard, (std::vector<std::string>{"fail network down"}));
  EXPECT_NE(threaded->thread, std::this_thread::get_id());

  // A listener gone before the data comes hears nothing (and nothing breaks).
  sdk.Reset();
  sdk.script().conversionData = Engine::JsonValue::object();
  // The test's sole reference ends with this statement, a frame before the data is due. A raw
  // pointer kept for the callback would dangle by then.
  AppsFlyer::initSDK("dev-key", "", std::make_shared<Listener>());
  AppsFlyer::startSDK();
  Step();
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);

  int inApp = 0;
  AppsFlyer::OnInAppResponse().Subscribe([&](const AppsFlyerRequestEventArgs&) { ++inApp; });
  // The in-app response comes on the next frame and not inside sendEvent, so the count is still 0
  // right after the call.
  AppsFlyer::sendEvent("af_win", {});
  EXPECT_EQ(inApp, 0);
  Step();
  EXPECT_EQ(inApp, 1);
}

}  // namespace
