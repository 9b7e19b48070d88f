// The remote in-play ad placements: for each placement name the in-play ad names to try, first
// preferred. A record without "placements" leaves the mediators' lists as they were, so its absence
// is kept apart from an empty map.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::InPlayAds {

struct InplayAdsConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.InPlayAds.InplayAdsConfig";

  bool Unlocked = false;
  std::optional<std::map<std::string, std::vector<std::string>>> Placements;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &InplayAdsConfig::Unlocked),
                      Engine::Json::Field("placements", &InplayAdsConfig::Placements)};
  }
};

}  // namespace Shared::Entity::InPlayAds
