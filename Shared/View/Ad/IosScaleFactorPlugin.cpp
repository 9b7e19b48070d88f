/*
 * Answers each question from a fresh set of metrics obtained through Native, which chooses the
 * source by platform. Nothing is cached, so a changed screen size shows up in the next call.
 */
#include "Shared/View/Ad/IosScaleFactorPlugin.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Sdk/Ios/ScaleFactorPlugin.h"

namespace Shared::View::Ad {

namespace {

// The native plug-in's answers: its own on iOS, the fixed ones elsewhere.
Sdk::Ios::ScreenMetrics Native() {
  if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer)
    return Sdk::Ios::ScaleFactorPlugin::metrics();
  const auto width = static_cast<float>(Engine::Screen::width());
  const auto height = static_cast<float>(Engine::Screen::height());
  // The scale factors come first, then the same width and height twice, for points and for pixels,
  // which makes the points-per-pixel rate 1; the last three are the insets and offsets.
  return {1.0f, 1.0f, width, height, width, height, 0.0f, 0.0f, 0.0f};
}

float MaxFactor() {
  const Sdk::Ios::ScreenMetrics m = Native();
  // Both factors come from one reading. With 3 and 2.6 the result is 3, so 100 dp become 300
  // pixels.
  return std::max(m.scaleFactor, m.nativeScaleFactor);
}

}  // namespace

float IosScaleFactorPlugin::GetScaleFactor() { return Native().scaleFactor; }
float IosScaleFactorPlugin::GetNativeScaleFactor() { return Native().nativeScaleFactor; }
float IosScaleFactorPlugin::ConvertDpToPx(float dp) { return dp * Native().scaleFactor; }
float IosScaleFactorPlugin::ConvertDpToPxUsingMaxFactor(float dp) { return dp * MaxFactor(); }

float IosScaleFactorPlugin::ConvertPxToDpUsingMaxFactor(float px) {
  const float factor = MaxFactor();
  // Reverses the conversion above, 300 pixels at factor 3 giving 100 dp, and avoids dividing by
  // zero.
  return factor > 0.0f ? px / factor : px;
}

float IosScaleFactorPlugin::GetScreenWidthInPoints() { return Native().screenWidthInPoints; }
float IosScaleFactorPlugin::GetScreenHeightInPoints() { return Native().screenHeightInPoints; }
float IosScaleFactorPlugin::GetScreenWidthInPixels() { return Native().screenWidthInPixels; }
float IosScaleFactorPlugin::GetScreenHeightInPixels() { return Native().screenHeightInPixels; }

float IosScaleFactorPlugin::GetRatePointsOnPixels() {
  const Sdk::Ios::ScreenMetrics m = Native();
  // For example, 390 points across 1170 pixels give one third of a point per pixel.
  return m.screenWidthInPixels > 0.0f ? m.screenWidthInPoints / m.screenWidthInPixels : 1.0f;
}

float IosScaleFactorPlugin::GetSafeAreaTopInset() { return Native().safeAreaTopInset; }
float IosScaleFactorPlugin::GetNativeAdOffsetToTopInEnginePixels() {
  return Native().nativeAdOffsetToTopInEnginePixels;
}
float IosScaleFactorPlugin::GetStatusBarHeightInPoints() { return Native().statusBarHeightInPoints; }

}  // namespace Shared::View::Ad
