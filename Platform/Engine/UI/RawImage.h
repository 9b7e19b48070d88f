// A UI element that shows a texture (or the part of it in the UV rectangle) directly, without a
// sprite: a photo, a render target.
#pragma once

#include <memory>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
  ENGINE_COMPONENT("Engine.RawImage")

 public:
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  // In texture space, 0..1 over the whole texture.
  Rect uvRect() const { return _uvRect; }
  void SetUvRect(Rect rect) { _uvRect = rect; }
  // The shown part's size in pixels, with the anchors brought together.
  void SetNativeSize() override;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
