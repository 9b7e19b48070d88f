/*
 * Expresses the safe area as anchor fractions of the screen, and redoes it when the area or the
 * screen size differs from the values last recorded.
 */
#include "Platform/Engine/UI/SafeAreaPanel.h"

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

namespace {
Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

void SafeAreaPanel::Apply() {
  // Recorded even when the size check fails, so Update waits for a change before trying again.
  _applied = Screen::safeArea();
  _screenSize = ScreenSize();
  if (!(_screenSize.x > 0.0f && _screenSize.y > 0.0f)) return;
  RectTransform& rt = RectTransform::Of(sceneObject());
  // A safe area from 50 to 950 on a 1000-wide screen gives anchors 0.05 and 0.95.
  rt.SetAnchorMin({_applied.xMin() / _screenSize.x, _applied.yMin() / _screenSize.y});
  rt.SetAnchorMax({_applied.xMax() / _screenSize.x, _applied.yMax() / _screenSize.y});
  // Zero offsets put the edges exactly on the anchors.
  rt.SetOffsetMin(Vector2::zero());
  rt.SetOffsetMax(Vector2::zero());
}

void SafeAreaPanel::Update() {
  if (!(Screen::safeArea() == _applied) || ScreenSize() != _screenSize) Apply();
}

}  // namespace Engine
