// Helpers on UI images: pivot and size from the sprite, alpha, and fitting a sprite inside the
// image's box with its aspect kept. Images without a sprite are left alone.
#pragma once

#include <memory>

#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/Image.h"

class ImageExtension {
 public:
  // The pivot at the sprite's, the image at its anchors, sized to the sprite's pixels times scale.
  static void UpdatePivot(Engine::Image& img, float scale);
  // Size in the aspect of the sprite's bounds.
  static void SetSizeByWidth(Engine::Image& img, float width);
  static void SetSizeByHeight(Engine::Image& img, float height);
  static void SetAlpha(Engine::Image& img, float alpha);
  // Sets the sprite and sizes the image so that the sprite fits inside the image's former rect.
  static void SetSpriteFitInside(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite);
};
