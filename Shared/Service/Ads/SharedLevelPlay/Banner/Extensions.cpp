/*
 * Fans one call out to a whole list of banner units and picks the one to show. The rotation loads
 * units first, lets their callbacks fill CachedAdInfo, then asks here for the best; a unit without
 * that info takes no part.
 */
#include "Shared/Service/Ads/SharedLevelPlay/Banner/Extensions.h"

#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"
#include "Shared/Utils/NumberText.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

void Extensions::LoadBannerAd(const BannerWrappers& wrappers) {
  for (const auto& wrapper : wrappers) wrapper->LoadBannerAd();
}

void Extensions::DestroyBannerAd(const BannerWrappers& wrappers) {
  for (const auto& wrapper : wrappers) wrapper->DestroyBannerAd();
}

LevelPlayBannerWrapper* Extensions::ShowLargestRevenueBannerAd(const BannerWrappers& wrappers) {
  LevelPlayBannerWrapper* best = nullptr;
  for (const auto& wrapper : wrappers) {
    if (!wrapper->CachedAdInfo) continue;
    // The comparison is strict, so a later unit must earn more to win: with 0.02, 0.05 and 0.05
    // the second is kept.
    if (!best || LevelPlayAdInfoExtensions::FixedRevenue(best->CachedAdInfo) <
                     LevelPlayAdInfoExtensions::FixedRevenue(wrapper->CachedAdInfo))
      best = wrapper.get();
  }
  // Showing clears the winner's CachedAdInfo, so it cannot win again until another load succeeds.
  // The returned pointer is still owned by the list and dies when the list is cleared.
  if (best) best->ShowBannerAd();
  return best;
}

Utils::OrderedMap<std::string, std::string> Extensions::ToRevenueMap(const BannerWrappers& wrappers) {
  Utils::OrderedMap<std::string, std::string> map;
  for (const auto& wrapper : wrappers)
    map.Set(wrapper->Id, wrapper->CachedAdInfo
                             ? Utils::NumberText::Format(LevelPlayAdInfoExtensions::FixedRevenue(wrapper->CachedAdInfo))
                             : std::string("null"));
  return map;
}

void Extensions::OnBannerImpressionDataReadyEvent(const BannerWrappers& wrappers,
                                                  const std::optional<Sdk::Ads::IronSourceImpressionData>& data) {
  for (const auto& wrapper : wrappers) wrapper->OnBannerImpressionDataReadyEvent(data);
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
