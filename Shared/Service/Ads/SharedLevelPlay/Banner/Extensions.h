// The banner service's steps over all its units at once, in list order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Sdk/Ads/IronSource.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/LevelPlayBannerWrapper.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

using BannerWrappers = std::vector<std::unique_ptr<LevelPlayBannerWrapper>>;

class Extensions {
 public:
  static constexpr std::string_view Tag = "Extensions";

  static void LoadBannerAd(const BannerWrappers& wrappers);
  static void DestroyBannerAd(const BannerWrappers& wrappers);
  // Shows the unit with cached info and the highest revenue (the first listed on ties) and
  // returns it; none when no unit has cached info.
  static LevelPlayBannerWrapper* ShowLargestRevenueBannerAd(const BannerWrappers& wrappers);
  // Each unit's id to its cached revenue as invariant text, or "null" without cached info.
  static Utils::OrderedMap<std::string, std::string> ToRevenueMap(const BannerWrappers& wrappers);
  static void OnBannerImpressionDataReadyEvent(const BannerWrappers& wrappers,
                                               const std::optional<Sdk::Ads::IronSourceImpressionData>& data);
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
