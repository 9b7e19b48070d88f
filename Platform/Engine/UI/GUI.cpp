/*
 * Keeps one frame's labels in a per-runtime module. There is no end-of-frame step: Label clears
 * the list when it sees a new frame number, and labels() compares numbers too.
 */
#include "Platform/Engine/UI/GUI.h"

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine {

namespace {
struct GUIModule final : RuntimeModule {
  explicit GUIModule(Runtime&) {}
  int frame = -1;
  std::vector<GUILabel> labels;
  Color color = Color::white();
};
}  // namespace

void GUI::Label(Rect position, std::string text) { Label(position, std::move(text), GUIStyle{}); }

void GUI::Label(Rect position, std::string text, const GUIStyle& style) {
  auto& m = Runtime::Current().Module<GUIModule>();
  // Only the first label of a frame clears the list, and later ones append.
  if (m.frame != Time::frameCount()) {
    m.frame = Time::frameCount();
    m.labels.clear();
  }
  m.labels.push_back({position, std::move(text), style});
}

std::vector<GUILabel> GUI::labels() {
  auto& m = Runtime::Current().Module<GUIModule>();
  // If nothing was drawn this frame, the list still holds older labels, so an empty one is
  // returned instead.
  return m.frame == Time::frameCount() ? m.labels : std::vector<GUILabel>{};
}

Color GUI::color() { return Runtime::Current().Module<GUIModule>().color; }
void GUI::SetColor(Color color) { Runtime::Current().Module<GUIModule>().color = color; }

}  // namespace Engine
