// The player's text for a refused rewarded show from the localisation tables, in the current
// language; a reason without a key gives the empty text. The default value is not used.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Ads/IRewardedAdFailMessageResolver.h"

namespace Shared::Service::Ads::Common {

class RewardedAdLocalizationFailMessageResolver final : public IRewardedAdFailMessageResolver {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.Common.RewardedAdLocalizationFailMessageResolver";
  static constexpr std::string_view Tag = "RewardedAdLocalizationFailMessageResolver";
  static constexpr std::string_view LocalizationTable = "DefaultStringTableCollection";
  static constexpr std::string_view LocalizationInternet = "rv.no_internet_connection";
  static constexpr std::string_view LocalizationAds = "rv.not_available";

  RewardedAdLocalizationFailMessageResolver()
      : _localizationTable(LocalizationTable),
        _keyMap{{RewardedAdShowFailReason::NoInternetConnection, std::string(LocalizationInternet)},
                {RewardedAdShowFailReason::NotAvailable, std::string(LocalizationAds)}} {}
  RewardedAdLocalizationFailMessageResolver(std::string localizationTable,
                                            std::map<RewardedAdShowFailReason, std::string> keyMap)
      : _localizationTable(std::move(localizationTable)), _keyMap(std::move(keyMap)) {}

  std::string Resolve(RewardedAdShowFailReason from, std::string defaultValue) override;

 private:
  std::string _localizationTable;
  std::map<RewardedAdShowFailReason, std::string> _keyMap;
};

}  // namespace Shared::Service::Ads::Common
