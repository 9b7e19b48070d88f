// The player's text for a rewarded show refused before it reached the ad: no ad while the network
// is reachable, no connection otherwise.
#pragma once

#include <string>

#include "Shared/Service/Ads/IRewardedAdFailMessageResolver.h"

namespace Shared::Service::Ads {

class Extensions {
 public:
  static std::string ResolveUserMessage(IRewardedAdFailMessageResolver& resolver);
};

}  // namespace Shared::Service::Ads
