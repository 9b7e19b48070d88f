// Draws a sprite, tinted and optionally mirrored; its local bounds are the sprite's.
#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine {

// Holds the drawing settings and reports an extent; the code here issues no draw calls. The sprite
// is shared with its other holders and may be null, in which case ContentBounds falls back to
// default Bounds. Neither the tint nor the flips change the bounds.
class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT("Engine.SpriteRenderer")

 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool flipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

 protected:
  Bounds ContentBounds() const override { return _sprite ? _sprite->bounds() : Bounds{}; }

 private:
  std::shared_ptr<Sprite> _sprite;
  Color _color = Color::white();
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace Engine
