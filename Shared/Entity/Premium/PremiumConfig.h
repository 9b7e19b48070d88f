// The remote rule of the premium offer.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Premium {

// Holds a switch and two numbers mapped to JSON, starting off and at zero.
struct PremiumConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.Premium.PremiumConfig";

  bool Unlocked = false;
  int StartSession = 0;
  int DailyFrequency = 0;

  static constexpr auto JsonFields() {
    // Keys do not follow member names: StartSession is stored as "session_to_show", so renaming a
    // member must leave its key alone.
    return std::tuple{Engine::Json::Field("Unlocked", &PremiumConfig::Unlocked),
                      Engine::Json::Field("session_to_show", &PremiumConfig::StartSession),
                      Engine::Json::Field("daily_frequency", &PremiumConfig::DailyFrequency)};
  }
};

}  // namespace Shared::Entity::Premium
