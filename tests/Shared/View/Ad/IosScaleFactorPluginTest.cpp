/*
 * Checks that scale and screen metrics come from the native plug-in on iOS and from neutral values
 * or the engine's screen size elsewhere. Each test picks the platform first and then calls the
 * static getters, which read the shared platform, screen and metrics state at the time of the
 * call.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Sdk/Ios/ScaleFactorPlugin.h"
#include "Shared/View/Ad/IosScaleFactorPlugin.h"
#include "Support/EngineFixture.h"

using Shared::View::Ad::IosScaleFactorPlugin;

namespace {

class IosScaleFactorPluginTest : public TestSupport::EngineTest {
 protected:
  // Written again before each test, because the iOS test overwrites the shared metrics with zeros.
  void SetUp() override {
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 2340;
    // What the plug-in would answer on iOS; off iOS none of it may show.
    Sdk::Ios::ScaleFactorPlugin::metrics() = {2.0f, 3.0f, 390.0f, 844.0f, 1170.0f, 2532.0f, 47.0f, 10.0f, 44.0f};
  }
};

TEST_F(IosScaleFactorPluginTest, OffIosEveryAnswerIsFixedOrTheScreenSize) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  // The calls run while this array is built, so the platform must already be set. Dividing a
  // conversion by its own input leaves the factor, so every entry can be compared with 1.
  const std::pair<const char*, float> cases[] = {
      {"GetScaleFactor", IosScaleFactorPlugin::GetScaleFactor()},
      {"GetNativeScaleFactor", IosScaleFactorPlugin::GetNativeScaleFactor()},
      {"ConvertDpToPx(50)", IosScaleFactorPlugin::ConvertDpToPx(50.0f) / 50.0f},
      {"ConvertDpToPxUsingMaxFactor(50)", IosScaleFactorPlugin::ConvertDpToPxUsingMaxFactor(50.0f) / 50.0f},
      {"ConvertPxToDpUsingMaxFactor(90)", IosScaleFactorPlugin::ConvertPxToDpUsingMaxFactor(90.0f) / 90.0f},
      {"GetRatePointsOnPixels", IosScaleFactorPlugin::GetRatePointsOnPixels()},
  };
  for (const auto& [what, ratio] : cases) EXPECT_FLOAT_EQ(ratio, 1.0f) << what;
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetScreenWidthInPoints(), 1080.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetScreenWidthInPixels(), 1080.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetScreenHeightInPoints(), 2340.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetScreenHeightInPixels(), 2340.0f);
  // The native metrics hold 47 here, so a missing platform check would show up as that number.
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetSafeAreaTopInset(), 0.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetNativeAdOffsetToTopInEnginePixels(), 0.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetStatusBarHeightInPoints(), 0.0f);
}

TEST_F(IosScaleFactorPluginTest, OnIosTheNativeMetricsAnswer) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  // The plain conversion uses the scale of 2, giving 100, while the maximum of 2 and 3 gives 150
  // and turns 150 back into 50.
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::ConvertDpToPx(50.0f), 100.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::ConvertDpToPxUsingMaxFactor(50.0f), 150.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::ConvertPxToDpUsingMaxFactor(150.0f), 50.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetRatePointsOnPixels(), 390.0f / 1170.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetScreenHeightInPoints(), 844.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetSafeAreaTopInset(), 47.0f);
  // With all metrics at zero the conversions would divide by zero. The expected answer is a factor
  // of 1, so 90 stays 90.
  Sdk::Ios::ScaleFactorPlugin::metrics() = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::ConvertPxToDpUsingMaxFactor(90.0f), 90.0f);
  EXPECT_FLOAT_EQ(IosScaleFactorPlugin::GetRatePointsOnPixels(), 1.0f);
}

}  // namespace
