// A render target: a texture the cameras would draw into, holding its pixels (written on our
// side, since nothing is drawn). One target is active at a time per runtime; pixel reads copy from
// it.
#pragma once

#include <memory>

#include "Platform/Engine/Rendering/Texture.h"

namespace Engine {

class RenderTexture : public Texture {
 public:
  // `depth`: bits of the depth buffer.
  RenderTexture(int width_, int height_, int depth = 24);

  int depth() const { return _depth; }

  // Null: the screen.
  static const std::shared_ptr<RenderTexture>& active();
  static void SetActive(std::shared_ptr<RenderTexture> target);

 private:
  int _depth;
};

}  // namespace Engine
