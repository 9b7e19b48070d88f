/*
 * Keeps the fill amount within range and converts sprite pixels to canvas units, so that native
 * sizing follows both the sprite's and the canvas's pixel density.
 */
#include "Platform/Engine/UI/Image.h"

#include <cmath>

#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
  // NaN leaves the previous amount in place.
  if (!std::isnan(amount)) _fillAmount = Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
  float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
  Canvas* c = canvas();
  float reference = c && c->referencePixelsPerUnit() > 0.0f ? c->referencePixelsPerUnit() : 100.0f;
  return spritePixelsPerUnit / reference;
}

void Image::SetNativeSize() {
  if (!activeSprite()) return;
  RectTransform& rt = rectTransform();
  rt.SetAnchorMax(rt.anchorMin());
  // 200 sprite pixels at 200 per unit, on a canvas whose reference is 100, give 200 / 2 = 100
  // units.
  rt.SetSizeDelta(activeSprite()->rect().size() / pixelsPerUnit());
}

}  // namespace Engine
