// A sprite: a named region of a texture with its pivot and scale in pixels per world unit. A
// shared asset held by std::shared_ptr; nothing is drawn.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Sprite {
 public:
  // `rect` is in texture pixels; `pivot` is normalised over the rect (0.5, 0.5 is its centre);
  // `border` holds the nine-slice borders in pixels (left, bottom, right, top). A pixels-per-unit
  // value that is not above zero reads as 100.
  Sprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
         Vector4 border = {});

  const std::string& name() const { return _name; }
  Rect rect() const { return _rect; }
  // In pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Vector4 border() const { return _border; }
  // In world units around the pivot.
  Bounds bounds() const;
  // The texture the region is cut from; null unless set.
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

 private:
  std::string _name;
  Rect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
  Vector4 _border;
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
