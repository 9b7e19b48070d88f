/*
 * Gives a UI element its color, material, hit test and mesh. The mesh is built on demand in
 * mesh(), which calls OnPopulateMesh when the vertices are marked dirty or the rectangle has
 * changed. Group alpha and tint are worked out separately in EffectiveColor.
 */
#include "Platform/Engine/UI/Graphic.h"

#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ICanvasRaycastFilter.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

namespace Engine {

Color Graphic::EffectiveColor() const {
  Color c = _color * _tint;
  c.a *= CanvasGroup::EffectiveAlpha(sceneObject());
  return c;
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(sceneObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

void Graphic::SetColor(Color color) {
  _color = color;
  SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::materialForRendering() const {
  return _material ? _material : defaultGraphicMaterial();
}

const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
  // Created on the first call and shared by the graphics that have no material of their own.
  static const std::shared_ptr<Material> material = std::make_shared<Material>("Default UI Material", "UI/Default");
  return material;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera)) return false;
  for (ICanvasRaycastFilter* filter : sceneObject().GetComponents<ICanvasRaycastFilter>()) {
    auto* behaviour = dynamic_cast<Behaviour*>(filter);
    // A disabled filter has no say, while a filter that is not a Behaviour has no such switch and
    // is asked regardless.
    if (behaviour && !behaviour->enabled()) continue;
    if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
  }
  return true;
}

Rect Graphic::GetPixelAdjustedRect() const {
  Canvas* c = canvas();
  // Snapping to whole pixels applies only under a pixel-perfect screen-space root. Without a
  // canvas the plain rectangle is used.
  if (!c || !c->pixelPerfect() || c->rootCanvas()->renderMode() == RenderMode::WorldSpace)
    return rectTransform().rect();
  return RectTransformUtility::PixelAdjustRect(rectTransform(), *c);
}

const VertexHelper& Graphic::mesh() {
  const Rect r = GetPixelAdjustedRect();
  // Comparing rectangles catches moved anchors, resizes and pixel snapping, none of which have to
  // mark the vertices dirty.
  if (_verticesDirty || !(r == _meshRect)) {
    _verticesDirty = false;
    _meshRect = r;
    OnPopulateMesh(_mesh);
  }
  return _mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  const Rect r = GetPixelAdjustedRect();
  // Uses the plain color without tint or group alpha, so changes to those need no new mesh.
  const Color32 c = Color32::FromColor(_color);
  // The corners run from bottom left to top left, top right and bottom right, with texture
  // coordinates from 0 to 1 across the rectangle.
  vh.AddQuad({{r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f}}, {{r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f}},
             {{r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f}}, {{r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f}});
}

}  // namespace Engine
