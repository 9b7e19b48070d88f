// Why a rewarded show was refused, as far as the player's text goes.
#pragma once

namespace Shared::Service::Ads {

enum class RewardedAdShowFailReason : int { NoInternetConnection = 0, NotAvailable = 1, Other = 2 };

}  // namespace Shared::Service::Ads
