// The device's screen as the app sees it: size in pixels, dpi (0 when unknown), safe area and
// orientation; and screen captures, which are recorded since nothing is drawn. Per runtime.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// {"x", "y", "width", "height"}, as the device profile writes a rectangle.
void to_json(JsonValue& j, const Rect& r);
void from_json(const JsonValue& j, Rect& r);

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 420.0f;
  Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  std::vector<std::string> captures;  // file names, in order

  static constexpr auto JsonFields() {
    return std::tuple{Json::Field("width", &ScreenState::width), Json::Field("height", &ScreenState::height),
                      Json::Field("dpi", &ScreenState::dpi), Json::Field("safeArea", &ScreenState::safeArea),
                      Json::Field("orientation", &ScreenState::orientation)};
  }
};

class Screen {
 public:
  static ScreenState& state();

  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
};

class ScreenCapture {
 public:
  // Records the request; no image is written.
  static void CaptureScreenshot(std::string fileName);
  static const std::vector<std::string>& captures();
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)
