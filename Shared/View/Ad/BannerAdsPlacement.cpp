/*
 * Turns the banner's visibility into offsets of one rectangle. The service is injected first,
 * Awake registers the view with it and fills in missing references, and from then on both OnEnable
 * and the service's UpdateView calls go through the same two edge updates.
 */
#include "Shared/View/Ad/BannerAdsPlacement.h"

#include "Platform/Engine/SceneObject.h"
#include "Shared/View/Ad/UiScalerExtensions.h"

namespace Shared::View::Ad {

void BannerAdsPlacement::Inject(Core::IoC::Resolver& resolver) {
  _placementService = resolver.Resolve<Service::Ads::IBannerAdsPlacementService>();
}

void BannerAdsPlacement::Awake() {
  IoCBehaviour::Awake();
  if (_placementService) _placementService->Register(*this);
  if (!viewRect) viewRect = &Engine::RectTransform::Of(sceneObject());
  if (!uiScaler) uiScaler = sceneObject().GetComponentInParent<Engine::CanvasScaler>(true);
}

void BannerAdsPlacement::OnDestroy() {
  // Undoes the registration made in Awake, so that the service does not go on notifying a
  // destroyed view.
  if (_placementService) _placementService->Remove(*this);
}

void BannerAdsPlacement::OnEnable() {
  // Without the placement service the banner is taken as hidden.
  const bool visible = _placementService && _placementService->IsVisible();
  UpdateTop(visible);
  UpdateBottom(visible);
}

void BannerAdsPlacement::UpdateView(bool isVisible) {
  UpdateTop(isVisible);
  UpdateBottom(isVisible);
}

void BannerAdsPlacement::UpdateTop(bool isVisible) {
  Engine::RectTransform* rect = viewRect.Get();
  if (!rect) return;
  const float h = isVisible ? UiScalerExtensions::ConvertBannerTypeToCanvasUnits(uiScaler.Get(), top) : 0.0f;
  // An upper edge moves inwards with a negative offset: a converted height of 50 gives -50 here,
  // but +50 for the lower edge in UpdateBottom. The x offset is kept.
  rect->SetOffsetMax({rect->offsetMax().x, -h});
}

void BannerAdsPlacement::UpdateBottom(bool isVisible) {
  Engine::RectTransform* rect = viewRect.Get();
  if (!rect) return;
  const float h = isVisible ? UiScalerExtensions::ConvertBannerTypeToCanvasUnits(uiScaler.Get(), bottom) : 0.0f;
  rect->SetOffsetMin({rect->offsetMin().x, h});
}

}  // namespace Shared::View::Ad
