/*
 * Applies one step to a whole list of interstitial units and picks the unit to show by comparing
 * ad revenues. The list owns its units, and the loops dereference each entry unchecked, so it must
 * hold no null pointers.
 */
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialExtensions.h"

#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialAdWrapper.h"
#include "Shared/Service/Ads/SharedLevelPlay/FullScreenAdUnits.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

void LevelPlayInterstitialExtensions::DestroyAd(Wrappers& wrappers) {
  for (auto& wrapper : wrappers) wrapper->DestroyAd();
}

void LevelPlayInterstitialExtensions::Recreate(Wrappers& wrappers) {
  for (auto& wrapper : wrappers) wrapper->Create();
}

void LevelPlayInterstitialExtensions::LoadAd(Wrappers& wrappers) {
  for (auto& wrapper : wrappers) wrapper->LoadAd();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> LevelPlayInterstitialExtensions::ShowAd(Wrappers& wrappers,
                                                                                        const IAdPlacement& placement) {
  // This check has to come first, because front() on an empty vector is undefined.
  if (wrappers.empty()) return nullptr;
  LevelPlayInterstitialAdWrapper* best = wrappers.front().get();
  for (std::size_t i = 1; i < wrappers.size(); ++i) {
    LevelPlayInterstitialAdWrapper& wrapper = *wrappers[i];
    if (!wrapper.CachedAdInfo) continue;
    // The strict comparison keeps the earlier unit on a tie: revenues 0.5, 0.8 and 0.8 select the
    // second unit.
    if (LevelPlayAdInfoExtensions::FixedRevenue(best->CachedAdInfo) <
        LevelPlayAdInfoExtensions::FixedRevenue(wrapper.CachedAdInfo))
      best = &wrapper;
  }
  return best->ShowAd(placement);
}

Utils::OrderedMap<std::string, std::string> LevelPlayInterstitialExtensions::ToRevenueMap(const Wrappers& wrappers) {
  return FullScreenAdUnits::ToRevenueMap(wrappers);
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
