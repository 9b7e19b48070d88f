/*
 * Tracks banner-aware views and passes them the current banner answer. Views are matched by
 * address.
 */
#include "Shared/Service/Ads/BannerAdsPlacementService.h"

#include <algorithm>

namespace Shared::Service::Ads {

void BannerAdsPlacementService::Register(View::Ad::BannerAdsPlacement& p) {
  const bool held = std::any_of(_adsPlacementList.begin(), _adsPlacementList.end(),
                                [&](const Engine::Ref<View::Ad::BannerAdsPlacement>& r) { return r.Get() == &p; });
  if (!held) _adsPlacementList.emplace_back(&p);
}

void BannerAdsPlacementService::Remove(View::Ad::BannerAdsPlacement& p) {
  // A view leaves while it is being destroyed, when its handle may already read as gone.
  std::erase_if(_adsPlacementList,
                [&](const Engine::Ref<View::Ad::BannerAdsPlacement>& r) { return !r || r.Get() == &p; });
}

// Without an ad service the answer is false, so views are laid out as if no banner were there.
bool BannerAdsPlacementService::IsVisible() { return _adService && _adService->BannerAd().Validate(); }

void BannerAdsPlacementService::ValidateAndNotifyChanges() {
  const bool visible = IsVisible();
  // UpdateView could lead to Register or Remove, which would invalidate iterators into the live
  // list, so the loop walks a copy. Get is checked per view because one may be gone by its turn.
  const auto views = _adsPlacementList;
  for (const auto& view : views)
    if (View::Ad::BannerAdsPlacement* p = view.Get()) p->UpdateView(visible);
}

}  // namespace Shared::Service::Ads
