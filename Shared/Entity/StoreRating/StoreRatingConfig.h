// The remote rating-prompt rule: how often it may be shown, and from which level.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::StoreRating {

struct StoreRatingConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.StoreRating.StoreRatingConfig";

  int MaxShownCount = 0;
  int AfterLevel = 0;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("show_popup", &StoreRatingConfig::MaxShownCount),
                      Engine::Json::Field("show_after_level", &StoreRatingConfig::AfterLevel)};
  }
};

}  // namespace Shared::Entity::StoreRating
