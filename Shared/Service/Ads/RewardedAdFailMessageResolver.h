// Fixed texts per reason, for when no localised resolver is bound; any reason without its own text
// gets the "other" text. The default value is not used.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "Shared/Service/Ads/IRewardedAdFailMessageResolver.h"

namespace Shared::Service::Ads {

class RewardedAdFailMessageResolver final : public IRewardedAdFailMessageResolver {
 public:
  RewardedAdFailMessageResolver(std::string other, std::string notAvailable, std::string noInternet)
      : _other(std::move(other)),
        _messageDict{{RewardedAdShowFailReason::NoInternetConnection, std::move(noInternet)},
                     {RewardedAdShowFailReason::NotAvailable, std::move(notAvailable)}} {}

  std::string Resolve(RewardedAdShowFailReason from, std::string /*defaultValue*/) override {
    auto it = _messageDict.find(from);
    return it != _messageDict.end() ? it->second : _other;
  }

 private:
  std::string _other;
  std::map<RewardedAdShowFailReason, std::string> _messageDict;
};

}  // namespace Shared::Service::Ads
