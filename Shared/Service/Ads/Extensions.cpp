#include "Shared/Service/Ads/Extensions.h"

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Ads {

std::string Extensions::ResolveUserMessage(IRewardedAdFailMessageResolver& resolver) {
  const auto reason = Utilities::SharedUtilities::IsInternetReachability()
                          ? RewardedAdShowFailReason::NotAvailable
                          : RewardedAdShowFailReason::NoInternetConnection;
  return resolver.Resolve(reason, {});
}

}  // namespace Shared::Service::Ads
