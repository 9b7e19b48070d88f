// The iOS native screen-metrics plug-in as the app reads it on an iOS device: the screen's scale
// factors, its size in points and pixels and a few insets. Settable facts per runtime, as the other
// device facts are; the defaults are those of a 3x phone of 1080 x 1920 pixels.
#pragma once

namespace Sdk::Ios {

struct ScreenMetrics {
  float scaleFactor = 3.0f;
  float nativeScaleFactor = 3.0f;
  float screenWidthInPoints = 360.0f;
  float screenHeightInPoints = 640.0f;
  float screenWidthInPixels = 1080.0f;
  float screenHeightInPixels = 1920.0f;
  float safeAreaTopInset = 0.0f;
  float nativeAdOffsetToTopInEnginePixels = 0.0f;
  float statusBarHeightInPoints = 20.0f;
};

class ScaleFactorPlugin {
 public:
  // The current runtime's metrics; tests set them.
  static ScreenMetrics& metrics();
};

}  // namespace Sdk::Ios
