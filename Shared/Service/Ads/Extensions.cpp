/*
 * Picks the message for a refused rewarded show and applies bulk steps to the rewarded units.
 */
#include "Shared/Service/Ads/Extensions.h"

#include "Shared/Service/Ads/SharedLevelPlay/FullScreenAdUnits.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/LevelPlayRewardAdWrapper.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Ads {

std::string Extensions::ResolveUserMessage(IRewardedAdFailMessageResolver& resolver) {
  const auto reason = Utilities::SharedUtilities::IsInternetReachability()
                          ? RewardedAdShowFailReason::NotAvailable
                          : RewardedAdShowFailReason::NoInternetConnection;
  // Other is never sent from here, so a resolver's fallback text appears only if it lacks one of
  // these two reasons.
  return resolver.Resolve(reason, {});
}

void Extensions::DestroyAd(RewardWrappers& wrappers) {
  // Entries are dereferenced unchecked, so the list must hold no null wrapper; CreateAd relies on
  // the same rule.
  for (auto& wrapper : wrappers) wrapper->DestroyAd();
}

void Extensions::CreateAd(RewardWrappers& wrappers) {
  for (auto& wrapper : wrappers) wrapper->Create();
}

Utils::OrderedMap<std::string, std::string> Extensions::ToRevenueMap(const RewardWrappers& wrappers) {
  return SharedLevelPlay::FullScreenAdUnits::ToRevenueMap(wrappers);
}

}  // namespace Shared::Service::Ads
