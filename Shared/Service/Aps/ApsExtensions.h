// The Amazon slot records of the banner and interstitial ad units, built from the app
// configuration or from a remote ad unit; none tells the unit to load without a bid. Empty means
// missing or the empty text.
#pragma once

#include <optional>
#include <string>

#include "Platform/Sdk/Aps/Aps.h"
#include "Shared/Entity/Ads/AdUnitsConfig.h"
#include "Shared/Entity/Ads/ApsBannerConfig.h"
#include "Shared/Entity/Ads/ApsInterstitialConfig.h"
#include "Shared/Entity/Config/Config.h"

namespace Shared::Service::Aps {

class ApsExtensions {
 public:
  // The tablet slot on a tablet, the phone slot elsewhere; none when that one is empty.
  static std::optional<Entity::Ads::ApsBannerConfig> ToApsBannerConfigOrNull(const std::optional<std::string>& tablet,
                                                                             const std::optional<std::string>& phone);
  static std::optional<Entity::Ads::ApsBannerConfig> ToApsBannerConfig(const Entity::Config::IConfig& config);
  static std::optional<Entity::Ads::ApsBannerConfig> ToApsBannerConfig(
      const Entity::Ads::MultipleBannerAdsConfig::AdUnit& adUnit);
  // None when both slots are empty.
  static std::optional<Entity::Ads::ApsInterstitialConfig> ToApsInterstitialConfig(
      const Entity::Config::IConfig& config);
  static std::optional<Entity::Ads::ApsInterstitialConfig> ToApsInterstitialConfig(
      const Entity::Ads::MultipleInterstitialAdsConfig::AdUnit& adUnit);
  // {"pricePoint", "width", "height", "bidInfo"} as JSON text.
  static std::string ToInfoString(const Sdk::Aps::AdResponse& adResponse);
};

}  // namespace Shared::Service::Aps
