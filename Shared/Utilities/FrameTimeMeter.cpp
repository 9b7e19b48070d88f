/*
 * Smooths the frame time and draws it as a label: Init builds the style that Draw needs, Tick
 * updates the average, and Label formats it on each draw.
 */
#include "Shared/Utilities/FrameTimeMeter.h"

#include <fmt/format.h>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"

namespace Shared::Utilities {

void FrameTimeMeter::Init() {
  _rect = Engine::Rect(10, 10, 100, 20);
  Engine::GUIStyle style;
  style.alignment = Engine::TextAnchor::UpperLeft;
  // Integer arithmetic: a height of 1080 gives 21 + 15 = 36.
  style.fontSize = Engine::Screen::height() * 2 / 100 + 15;
  style.textColor = Engine::Color(0, 1, 0, 1);
  _style = style;
}

void FrameTimeMeter::Tick() {
  if (Engine::Time::timeScale() <= 0.0f) return;
  // Starting from 0, a first frame of 0.02 s moves the average to 0.002 s, so early readings show
  // too high a rate.
  _deltaTime += 0.1f * (Engine::Time::unscaledDeltaTime() - _deltaTime);
}

std::string FrameTimeMeter::Label() const {
  float ms = _deltaTime * 1000.0f;
  float fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", ms, fps);
}

void FrameTimeMeter::Draw() const {
  if (!_style) return;
  Engine::GUI::Label(_rect, Label(), *_style);
}

}  // namespace Shared::Utilities
