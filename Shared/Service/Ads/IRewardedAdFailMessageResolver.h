// The player's text for a refused rewarded show.
#pragma once

#include <string>

#include "Shared/Core/IResolver.h"
#include "Shared/Service/Ads/RewardedAdShowFailReason.h"

namespace Shared::Service::Ads {

class IRewardedAdFailMessageResolver : public Core::IResolver<std::string, RewardedAdShowFailReason> {};

}  // namespace Shared::Service::Ads
