#include "Platform/Engine/UI/Graphic.h"

#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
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

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace Engine
