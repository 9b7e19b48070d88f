// The player's text for a rewarded show refused before it reached the ad (no ad while the network
// is reachable, no connection otherwise), and the steps the rewarded service takes over all its
// units at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Shared/Service/Ads/IRewardedAdFailMessageResolver.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {
class LevelPlayRewardAdWrapper;
}  // namespace Shared::Service::Ads::SharedLevelPlay::RV

namespace Shared::Service::Ads {

class Extensions {
 public:
  using RewardWrappers = std::vector<std::unique_ptr<SharedLevelPlay::RV::LevelPlayRewardAdWrapper>>;

  static std::string ResolveUserMessage(IRewardedAdFailMessageResolver& resolver);

  // DestroyAd, then Create, on every unit in list order.
  static void DestroyAd(RewardWrappers& wrappers);
  static void CreateAd(RewardWrappers& wrappers);
  // Each unit's id to its ad's revenue as invariant text, or "null" without an ad.
  static Utils::OrderedMap<std::string, std::string> ToRevenueMap(const RewardWrappers& wrappers);
};

}  // namespace Shared::Service::Ads
