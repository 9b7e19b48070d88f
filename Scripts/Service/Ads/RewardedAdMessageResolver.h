// The fixed player texts for a refused rewarded show: "No Internet Connection!" without a
// network, "No Video Ads!" for every other reason. Nothing asks it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Ads/RewardedAdFailMessageResolver.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::Ads {

class RewardedAdMessageResolver final : public Shared::Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Service.Ads.RewardedAdMessageResolver";

  std::string Resolve(Shared::Service::Ads::RewardedAdShowFailReason from, std::string defaultValue) {
    return _resolver.Resolve(from, std::move(defaultValue));
  }

 private:
  Shared::Service::Ads::RewardedAdFailMessageResolver _resolver{"No Video Ads!", "No Video Ads!",
                                                                "No Internet Connection!"};
};

}  // namespace Service::Ads
