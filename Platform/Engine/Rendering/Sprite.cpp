#include "Platform/Engine/Rendering/Sprite.h"

#include <cmath>

namespace Engine {

Sprite::Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _name(std::move(name)),
      _rect(rect),
      _pivot(Vector2::Scale(pivot, rect.size())),
      _pixelsPerUnit(pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f),
      _border(border) {}

Bounds Sprite::bounds() const {
  Vector2 size = _rect.size() / _pixelsPerUnit;
  Vector2 center = (_rect.size() * 0.5f - _pivot) / _pixelsPerUnit;
  return Bounds(Vector3(center), Vector3(size));
}

}  // namespace Engine
