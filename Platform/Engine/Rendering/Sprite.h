// A sprite: a named region of a texture with its pivot, nine-slice borders, packing padding and
// scale in pixels per world unit. A shared asset held by std::shared_ptr; nothing is drawn.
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
  Sprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f, Vector4 border = {});

  const std::string& name() const { return _name; }
  Rect rect() const { return _rect; }
  // In pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Vector4 border() const { return _border; }
  // In world units around the pivot.
  Bounds bounds() const;
  // The texture the region is cut from; null while it is not loaded (the sprite's atlas is not
  // registered yet) or was never set.
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

  // Transparent margins (left, bottom, right, top) in pixels trimmed off the region when it was
  // packed: meshes leave them out. Negative or non-finite sides read as 0.
  Vector4 padding() const { return _padding; }
  void SetPadding(Vector4 padding);
  // The region without its padding, in texture pixels.
  Rect textureRect() const;
  // Texture coordinates (xMin, yMin, xMax, yMax) of the region without its padding, and of the
  // part inside the borders (or the padding, where it is wider). Over the texture's size; without
  // a loaded texture, over the region itself, as if the sprite were its whole texture.
  Vector4 outerUV() const;
  Vector4 innerUV() const;

 private:
  std::string _name;
  Rect _rect;
  Vector2 _pivot;
  float _pixelsPerUnit;
  Vector4 _border;
  Vector4 _padding;
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
