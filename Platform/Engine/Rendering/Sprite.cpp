/*
 * Converts a sprite's pixel region into world-unit bounds and texture coordinates. Pivot and scale
 * are normalised on construction, and the padding is cleaned when set, so the later calculations
 * can use them directly. Borders are stored as given and cleaned where they are read.
 */
#include "Platform/Engine/Rendering/Sprite.h"

#include <cmath>

namespace Engine {

// The pivot is turned into pixels here: (0.5, 0.5) over a 100 by 50 rect is stored as (50, 25).
Sprite::Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _name(std::move(name)),
      _rect(rect),
      _pivot(Vector2::Scale(pivot, rect.size())),
      _pixelsPerUnit(pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f),
      _border(border) {}

Bounds Sprite::bounds() const {
  Vector2 size = _rect.size() / _pixelsPerUnit;
  // The centre is relative to the pivot: a 100 by 50 rect with its pivot at the bottom-left corner
  // and 100 pixels per unit is centred at (0.5, 0.25).
  Vector2 center = (_rect.size() * 0.5f - _pivot) / _pixelsPerUnit;
  return Bounds(Vector3(center), Vector3(size));
}

namespace {

float Side(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

void Sprite::SetPadding(Vector4 padding) {
  _padding = {Side(padding.x), Side(padding.y), Side(padding.z), Side(padding.w)};
}

Rect Sprite::textureRect() const {
  return Rect::MinMaxRect(_rect.xMin() + _padding.x, _rect.yMin() + _padding.y, _rect.xMax() - _padding.z,
                          _rect.yMax() - _padding.w);
}

namespace {

// Texture pixels to texture coordinates: over the texture when it has a size, else over `region`.
Vector4 ToUV(const std::shared_ptr<Texture>& texture, const Rect& region, float x0, float y0, float x1, float y1) {
  Vector2 origin = region.position(), size = region.size();
  if (texture && texture->width > 0 && texture->height > 0) {
    origin = Vector2::zero();
    size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
  }
  // A region without width or height maps to 0 rather than dividing by zero.
  auto u = [&](float x) { return size.x != 0.0f ? (x - origin.x) / size.x : 0.0f; };
  auto v = [&](float y) { return size.y != 0.0f ? (y - origin.y) / size.y : 0.0f; };
  return {u(x0), v(y0), u(x1), v(y1)};
}

}  // namespace

Vector4 Sprite::outerUV() const {
  const Rect t = textureRect();
  return ToUV(_texture, _rect, t.x, t.y, t.x + t.width, t.y + t.height);
}

Vector4 Sprite::innerUV() const {
  // The wider inset wins on each side: a left border of 10 with a padding of 4 starts 10 pixels
  // in.
  return ToUV(_texture, _rect, _rect.xMin() + Mathf::Max(Side(_border.x), _padding.x),
              _rect.yMin() + Mathf::Max(Side(_border.y), _padding.y),
              _rect.xMax() - Mathf::Max(Side(_border.z), _padding.z),
              _rect.yMax() - Mathf::Max(Side(_border.w), _padding.w));
}

}  // namespace Engine
