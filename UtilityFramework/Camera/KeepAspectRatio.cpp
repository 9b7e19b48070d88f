/*
 * Each frame turns the screen's aspect ratio into a centred viewport for the camera found on
 * waking.
 */
#include "UtilityFramework/Camera/KeepAspectRatio.h"

#include "Platform/Engine/Screen.h"

void KeepAspectRatio::Awake() { _camera = GetComponent<Engine::Camera>(); }

void KeepAspectRatio::Update() {
  Engine::Camera* cam = _camera.Get();
  // A screen without a size has no shape to keep.
  if (!cam || Engine::Screen::width() <= 0 || Engine::Screen::height() <= 0) return;
  // At 2400x1080 x is 1.25, giving width 0.8 from 0.1; at 1024x768 it is 0.75.
  const float x =
      (static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height())) / kTargetAspect;
  if (x >= 1.0f)
    cam->SetRect({(1.0f - 1.0f / x) / 2.0f, 0.0f, 1.0f / x, 1.0f});
  else
    cam->SetRect({0.0f, (1.0f - x) / 2.0f, 1.0f, x});
}
