// A UI element that shows a sprite, tinted by its colour, possibly partly filled (a progress bar
// or a cooldown ring) and with a material.
#pragma once

#include <memory>

#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Engine {

class Image : public Graphic {
  ENGINE_COMPONENT("Engine.Image")

 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  // Shown in place of the sprite while set (a selectable's sprite swap sets it).
  const std::shared_ptr<Sprite>& overrideSprite() const { return _overrideSprite; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { _overrideSprite = std::move(sprite); }
  // The override sprite when set, else the sprite.
  const std::shared_ptr<Sprite>& activeSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
  // 0..1 of the image shown.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
  float pixelsPerUnit() const;
  // The active sprite's size in canvas units, with the anchors brought together.
  void SetNativeSize() override;

 private:
  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Sprite> _overrideSprite;
  float _fillAmount = 1.0f;
};

}  // namespace Engine
