/*
 * Screen values live in a module of the current runtime, and the static accessors read and write
 * that one state, so each runtime has its own screen and capture list. Rectangles are converted to
 * and from JSON here for it.
 */
#include "Platform/Engine/Screen.h"

#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
struct ScreenModule final : RuntimeModule {
  explicit ScreenModule(Runtime&) {}
  ScreenState state;
};
}  // namespace

void to_json(JsonValue& j, const Rect& r) {
  j = JsonValue{{"x", Json::Float(r.x)}, {"y", Json::Float(r.y)}, {"width", Json::Float(r.width)}, {"height", Json::Float(r.height)}};
}

// Missing keys keep the value the rectangle already has: {"x": 5} read into 0, 0, 1080, 1920 gives
// 5, 0, 1080, 1920.
void from_json(const JsonValue& j, Rect& r) {
  if (!j.is_object()) throw JsonError("expected an object, got " + Json::KindName(j));
  for (auto [name, field] : {std::pair{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}) {
    auto it = j.find(name);
    if (it == j.end()) continue;
    try {
      Json::Read(*it, *field);
    } catch (const JsonError& e) {
      // Adds the key to the error, so it tells which field failed.
      throw e.Under(name);
    }
  }
}

ScreenState& Screen::state() { return Runtime::Current().Module<ScreenModule>().state; }

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
Rect Screen::safeArea() { return state().safeArea; }
ScreenOrientation Screen::orientation() { return state().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { state().orientation = orientation; }

void ScreenCapture::CaptureScreenshot(std::string fileName) { Screen::state().captures.push_back(std::move(fileName)); }
const std::vector<std::string>& ScreenCapture::captures() { return Screen::state().captures; }

}  // namespace Engine
