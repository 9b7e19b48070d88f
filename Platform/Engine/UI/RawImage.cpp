/*
 * Sizes the element to the shown pixels: a 512-wide texture with a UV width of 0.5 gives 256.
 */
#include "Platform/Engine/UI/RawImage.h"

#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

void RawImage::SetNativeSize() {
  if (!_texture) return;
  RectTransform& rt = rectTransform();
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta({static_cast<float>(_texture->width) * _uvRect.width, static_cast<float>(_texture->height) * _uvRect.height});
}

}  // namespace Engine
