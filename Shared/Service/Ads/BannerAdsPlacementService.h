// Keeps the views that move their edges for the bottom banner, from each view's waking to its
// destruction, and tells them all when the banner's visibility may have changed.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/Ads/IBannerAdsPlacementService.h"
#include "Shared/View/Ad/BannerAdsPlacement.h"

namespace Shared::Service::Ads {

class BannerAdsPlacementService final : public IBannerAdsPlacementService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.BannerAdsPlacementService";

  void Inject(Core::IoC::Resolver& resolver) { _adService = resolver.Resolve<IAdService>(); }

  // A view registered twice is held once.
  void Register(View::Ad::BannerAdsPlacement& p) override;
  void Remove(View::Ad::BannerAdsPlacement& p) override;
  bool IsVisible() override;
  // Views that register or leave while they are told are not told (or are told) as the set was
  // when it began.
  void ValidateAndNotifyChanges() override;

  std::size_t Count() const { return _adsPlacementList.size(); }

 private:
  IAdService* _adService = nullptr;
  // In registration order, so every run tells the views in the same order.
  std::vector<Engine::Ref<View::Ad::BannerAdsPlacement>> _adsPlacementList;
};

}  // namespace Shared::Service::Ads
