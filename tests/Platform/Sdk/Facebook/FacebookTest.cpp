/*
 * Tests Facebook start-up in its short and long forms against a scripted SDK. The script sets
 * whether initialisation succeeds and after how many frames; the completion callback runs either
 * way, so callers must ask IsInitialized for the outcome.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Sdk/Facebook/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Facebook;

namespace {

class FacebookTest : public TestSupport::EngineTest {
 protected:
  StandIn& sdk = StandIn::Current();
};

TEST_F(FacebookTest, InitReportsTheScriptedStateOnTheFrameAsked) {
  struct Case {
    bool initializes;
    bool longForm;
  };
  for (Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "initializes " << c.initializes << ", long form " << c.longForm);
    // Each case starts from a clean record, so the list checked after the loop holds just the
    // calls of the last, failing case, including its refused ActivateApp.
    sdk.Reset();
    sdk.script().initializes = c.initializes;
    sdk.script().init.delayFrames = 2;
    int completions = 0;
    auto done = [&] {
      ++completions;
      // The state must already be final when the callback runs, because callers decide there how
      // to go on.
      EXPECT_EQ(FB::IsInitialized(), c.initializes);
    };
    if (c.longForm) {
      InitParams params;
      params.appId = "1234";
      params.clientToken = "token";
      params.javascriptSDKLocale = "en_US";
      FB::Init(params, nullptr, done);
    } else {
      FB::Init(done);
    }
    Step();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(FB::IsInitialized());
    Step();
    EXPECT_EQ(completions, 1);
    if (c.initializes)
      FB::ActivateApp();
    else
      EXPECT_THROW(FB::ActivateApp(), std::logic_error);
  }
  EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"Init()", "ActivateApp()"}));
  sdk.Reset();
  // With no delay Init finishes before it returns, and a null completion callback is accepted.
  sdk.script().init.delayFrames = 0;
  InitParams params;
  params.appId = "1234";
  FB::Init(params, nullptr, nullptr);
  EXPECT_TRUE(FB::IsInitialized());
  // Unset fields are still written out: clientToken shows as null, javascriptSDKLocale as an empty
  // text.
  EXPECT_EQ(
      sdk.calls(),
      (std::vector<std::string>{
          R"(Init({"appId":"1234","clientToken":null,"cookie":false,"logging":false,"status":false,)"
          R"("xfbml":false,"frictionlessRequests":false,"authResponse":null,"javascriptSDKLocale":""}, false))"}));
}

}  // namespace
