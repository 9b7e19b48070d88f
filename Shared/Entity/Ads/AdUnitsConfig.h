// The remote lists of mediation ad units, one record per format. `Unlocked` false means the
// app configuration's one unit serves; true means the listed units serve, in list order, and an
// empty list means no unit at all. The refresh rate is read by the banner rotation only; the
// capping and the per-unit floor and ceiling are carried but read by nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Ads {

// A unit's price bounds; each stays absent when the remote record leaves it out.
struct ConfigObject {
  std::optional<double> Ceiling;
  std::optional<double> Floor;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("ceiling", &ConfigObject::Ceiling),
                      Engine::Json::Field("floor", &ConfigObject::Floor)};
  }
};

// The shape the rewarded and interstitial lists share; only their units differ.
template <class Unit>
struct FullScreenAdUnitsConfig {
  using AdUnit = Unit;

  bool Unlocked = false;
  int RefreshRateInSeconds = 0;
  std::optional<int> Capping;
  std::vector<AdUnit> AdUnits;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("unlocked", &FullScreenAdUnitsConfig::Unlocked),
                      Json::Field("refresh_rate", &FullScreenAdUnitsConfig::RefreshRateInSeconds),
                      Json::Field("capping", &FullScreenAdUnitsConfig::Capping),
                      Json::Field("ad_units", &FullScreenAdUnitsConfig::AdUnits)};
  }
};

struct RewardedAdUnit {
  std::string Id;
  std::string ApsId;
  std::optional<std::string> PlacementName;
  std::optional<ConfigObject> Config;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("id", &RewardedAdUnit::Id), Json::Field("aps_id", &RewardedAdUnit::ApsId),
                      Json::Field("placement_name", &RewardedAdUnit::PlacementName),
                      Json::Field("config", &RewardedAdUnit::Config)};
  }
};

struct InterstitialAdUnit {
  std::string Id;
  std::string ApsIdStatic;
  std::string ApsIdVideo;
  std::optional<std::string> PlacementName;
  std::optional<ConfigObject> Config;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("id", &InterstitialAdUnit::Id),
                      Json::Field("aps_id_static", &InterstitialAdUnit::ApsIdStatic),
                      Json::Field("aps_id_video", &InterstitialAdUnit::ApsIdVideo),
                      Json::Field("placement_name", &InterstitialAdUnit::PlacementName),
                      Json::Field("config", &InterstitialAdUnit::Config)};
  }
};

struct MultipleRewardedAdsConfig : FullScreenAdUnitsConfig<RewardedAdUnit> {
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.MultipleRewardedAdsConfig";
};

struct MultipleInterstitialAdsConfig : FullScreenAdUnitsConfig<InterstitialAdUnit> {
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.MultipleInterstitialAdsConfig";
};

struct MultipleBannerAdsConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.Ads.MultipleBannerAdsConfig";

  struct AdUnit {
    std::string Id;
    std::string ApsIdPhone;
    std::string ApsIdTablet;
    std::optional<std::string> PlacementName;
    std::optional<ConfigObject> Config;

    static constexpr auto JsonFields() {
      using Engine::Json;
      return std::tuple{Json::Field("id", &AdUnit::Id), Json::Field("aps_id_phone", &AdUnit::ApsIdPhone),
                        Json::Field("aps_id_tablet", &AdUnit::ApsIdTablet),
                        Json::Field("placement_name", &AdUnit::PlacementName), Json::Field("config", &AdUnit::Config)};
    }
  };

  bool Unlocked = false;
  // Seconds the chosen banner stays before the next choice.
  int RefreshRateInSeconds = 0;
  std::vector<AdUnit> AdUnits;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("unlocked", &MultipleBannerAdsConfig::Unlocked),
                      Json::Field("refresh_rate", &MultipleBannerAdsConfig::RefreshRateInSeconds),
                      Json::Field("ad_units", &MultipleBannerAdsConfig::AdUnits)};
  }
};

}  // namespace Shared::Entity::Ads
