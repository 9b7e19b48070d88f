// Screen metrics for the ad banner layout, from the iOS native plug-in. Only on iOS are they read
// from the plug-in; on any other platform every answer is fixed: scale factors 1, lengths in dp
// and px unchanged, the screen's size in pixels for points and pixels, insets 0.
#pragma once

namespace Shared::View::Ad {

class IosScaleFactorPlugin {
 public:
  static float GetScaleFactor();
  static float GetNativeScaleFactor();
  // dp times the scale factor.
  static float ConvertDpToPx(float dp);
  // dp times the larger of the two scale factors.
  static float ConvertDpToPxUsingMaxFactor(float dp);
  // px divided by the larger of the two scale factors (px when it is not positive).
  static float ConvertPxToDpUsingMaxFactor(float px);
  static float GetScreenWidthInPoints();
  static float GetScreenHeightInPoints();
  static float GetScreenWidthInPixels();
  static float GetScreenHeightInPixels();
  // Points per pixel across the screen's width; 1 for a screen without a width.
  static float GetRatePointsOnPixels();
  static float GetSafeAreaTopInset();
  static float GetNativeAdOffsetToTopInEnginePixels();
  static float GetStatusBarHeightInPoints();
};

}  // namespace Shared::View::Ad
