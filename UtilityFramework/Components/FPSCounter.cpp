/*
 * Awake fixes the label's place and the colour thresholds once, so later changes to anchor,
 * offsets or target rate do not reach them. Update then turns counted frames into a reading, which
 * OnGUI draws.
 */
#include "UtilityFramework/Components/FPSCounter.h"

#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"

namespace {
constexpr float kWidth = 170.0f;
constexpr float kHeight = 40.0f;
}  // namespace

bool FPSCounter::Skipped() const { return editorOnly && !Engine::Application::isEditor(); }

void FPSCounter::Awake() {
  if (Skipped()) {
    Engine::Destroy(this);
    return;
  }
  _style.alignment = Engine::TextAnchor::UpperLeft;
  _style.fontSize = Engine::Screen::height() / 50;
  // A target of 60 gives thresholds of 54 and 36.
  _okFps = 0.9f * static_cast<float>(_targetFrameRate);
  _badFps = 0.6f * static_cast<float>(_targetFrameRate);
  const bool right = _anchor == Anchor::RightTop || _anchor == Anchor::RightBottom;
  const bool bottom = _anchor == Anchor::LeftBottom || _anchor == Anchor::RightBottom;
  // On a screen 1080 wide a right anchor starts at 910. Offsets are added for every anchor, so
  // moving inwards from the right or bottom takes negative ones.
  const float x = right ? static_cast<float>(Engine::Screen::width()) - kWidth : 0.0f;
  const float y = bottom ? static_cast<float>(Engine::Screen::height()) - kHeight : 0.0f;
  _rect = Engine::Rect(x + static_cast<float>(_xOffset), y + static_cast<float>(_yOffset), kWidth, kHeight);
  _elapsed = _updateInterval;
}

void FPSCounter::Update() {
  // Awake returned before its set-up in this case, so there is nothing to measure with.
  if (Skipped()) return;
  // Frames are counted in real time: a paused game still draws them.
  const float frameTime = Engine::Time::unscaledDeltaTime();
  if (_idleTime > 0.0f) {
    _idleTime -= frameTime;
    return;
  }
  _elapsed += frameTime;
  ++_frames;
  if (_elapsed >= _updateInterval) {
    _fps = Engine::Mathf::Round(static_cast<float>(_frames) / _elapsed);
    _frames = 0;
    _elapsed = 0.0f;
  }
}

Engine::Color FPSCounter::CurrentColor() const {
  // Both comparisons are strict: at a target of 60, 54 is still ok and 36 is already bad.
  if (_fps > _okFps) return _goodColor;
  if (_fps > _badFps) return _okColor;
  return _badColor;
}

void FPSCounter::OnGUI() {
  if (Skipped()) return;
  _style.textColor = CurrentColor();
  Engine::GUI::Label(_rect, "FPS: " + std::to_string(Engine::Mathf::ToIntSaturated(_fps)), _style);
  _style.textColor = Engine::GUI::color();
}
