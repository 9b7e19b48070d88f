/*
 * Calls AdQuality::Initialize under three scripts in a row and checks which answers reach the
 * listener and how the call is recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Sdk/AdQuality/StandIn.h"
#include "Support/EngineFixture.h"

using namespace Sdk::AdQuality;

namespace {

class Listener final : public IAdQualityInitCallback {
 public:
  void adQualitySdkInitSuccess() override { heard.push_back("success"); }
  void adQualitySdkInitFailed(AdQualityInitError error, const std::string& message) override {
    heard.push_back(Engine::Enum<AdQualityInitError>::Name(error) + " - " + message);
  }
  std::vector<std::string> heard;
};

class AdQualityTest : public TestSupport::EngineTest {};

TEST_F(AdQualityTest, TheStartAnswersAsScripted) {
  StandIn& sdk = StandIn::Current();
  Listener listener;
  const AdQualityConfig config{"user", &listener, true, AdQualityLogLevel::VERBOSE};
  AdQuality::Initialize("key", config);
  // Each Initialize takes the script as it is at the call: the first still succeeds although the
  // script changes before any frame runs.
  sdk.script().error = AdQualityInitError::NO_NETWORK_CONNECTION;
  sdk.script().errorMessage = "offline";
  AdQuality::Initialize("key", config);
  sdk.script().answers = false;
  AdQuality::Initialize("key", config);
  EXPECT_TRUE(listener.heard.empty()) << "not inside the call";
  // Leaves time for a wrong answer to the third call, scripted to stay silent; the listener is on
  // the stack and must outlast these frames.
  Step(100);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"success", "NO_NETWORK_CONNECTION - offline"}));
  EXPECT_EQ(sdk.calls()[0], R"(Initialize("key", {"UserId":"user","TestMode":true,"LogLevel":"VERBOSE"}))");
  EXPECT_EQ(static_cast<int>(AdQualityLogLevel::DEBUG), 4);
  EXPECT_EQ(static_cast<int>(AdQualityLogLevel::VERBOSE), 5);
}

}  // namespace
