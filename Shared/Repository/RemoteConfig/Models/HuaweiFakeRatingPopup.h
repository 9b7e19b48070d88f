// A remote rating-prompt rule for another store; kept as a record only.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Repository::RemoteConfig::Models {

// A plain record of four integers that JsonFields maps to and from JSON, and that ToString writes
// with the same mapping.
struct HuaweiFakeRatingPopup {
  static constexpr std::string_view kFullName = "Shared.Repository.RemoteConfig.Models.HuaweiFakeRatingPopup";

  int AfterSession = 0;
  int NumberOfPlayed = 0;
  int IntervalSession = 0;
  int MaxShownCount = 0;

  // Filled in declaration order: AfterSession 10, NumberOfPlayed 1, IntervalSession 5,
  // MaxShownCount 1. A plainly constructed record holds zeros instead.
  static HuaweiFakeRatingPopup DefaultInstance() { return {10, 1, 5, 1}; }
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    using H = HuaweiFakeRatingPopup;
    // Two keys differ from their members: "show_after_level" fills NumberOfPlayed and "show_popup"
    // fills MaxShownCount.
    return std::tuple{Engine::Json::Field("after_session", &H::AfterSession),
                      Engine::Json::Field("show_after_level", &H::NumberOfPlayed),
                      Engine::Json::Field("interval_session", &H::IntervalSession),
                      Engine::Json::Field("show_popup", &H::MaxShownCount)};
  }
};

}  // namespace Shared::Repository::RemoteConfig::Models
