// The remote in-play ad placements: for each placement name the in-play ad names to try, first
// preferred.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::InPlayAds {

struct InplayAdsConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.InPlayAds.InplayAdsConfig";

  bool Unlocked = false;
  std::map<std::string, std::vector<std::string>> Placements;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &InplayAdsConfig::Unlocked),
                      Engine::Json::Field("placements", &InplayAdsConfig::Placements)};
  }
};

}  // namespace Shared::Entity::InPlayAds
