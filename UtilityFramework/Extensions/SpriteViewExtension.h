// Helpers on sprite renderers: alpha, and scaling a sprite to fill a camera's view.
#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"

class SpriteViewExtension {
 public:
  static void SetAlpha(Engine::SpriteRenderer& sr, float alpha);
  // Sets the local scale so that the sprite fills the camera's view: for an orthographic camera
  // its whole height and the screen's width, for a perspective one the view at the sprite's depth
  // (the z distance from the camera). Without a sprite, or one without a size, nothing.
  static void FitCamera(Engine::SpriteRenderer& sr, const Engine::Camera& camera);
};
