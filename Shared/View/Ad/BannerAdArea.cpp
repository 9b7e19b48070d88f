/*
 * On every enable, sets its own rectangle's height to the banner's by converting dp to screen
 * pixels and then mapping those pixels into the rectangle's local space.
 */
#include "Shared/View/Ad/BannerAdArea.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::View::Ad {

void BannerAdArea::OnEnable() {
  if (!camera)
    if (auto* canvas = sceneObject().GetComponentInParent<Engine::Canvas>()) camera = canvas->worldCamera();
  Engine::RectTransform& rect = Engine::RectTransform::Of(sceneObject());
  const float a = Utilities::SharedUtilities::ConvertDpToPx(BannerHeightInDp);
  Engine::Vector2 bottom, top;
  // Two screen points one banner height apart are mapped and subtracted, so the rectangle's own
  // position cancels out and only the UI's scale is left in the result.
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0.0f, 0.0f}, camera.Get(), bottom);
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0.0f, a}, camera.Get(), top);
  rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, top.y - bottom.y);
  Utilities::SharedUtilities::RemoveRedImage(rect);
}

}  // namespace Shared::View::Ad
