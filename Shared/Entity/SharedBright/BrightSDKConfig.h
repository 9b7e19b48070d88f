// The remote rule of the Bright SDK offer.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::SharedBright {

// Holds a switch and two numbers mapped to JSON, starting off and at zero.
struct BrightSDKConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.SharedBright.BrightSDKConfig";

  bool Unlocked = false;
  int NumLevelWin = 0;
  int NumShowEachSession = 0;

  static constexpr auto JsonFields() {
    // Key styles are mixed, "Unlocked" beside "num_level_win", so write a new field's key as the
    // remote text spells it.
    return std::tuple{Engine::Json::Field("Unlocked", &BrightSDKConfig::Unlocked),
                      Engine::Json::Field("num_level_win", &BrightSDKConfig::NumLevelWin),
                      Engine::Json::Field("num_show_each_session", &BrightSDKConfig::NumShowEachSession)};
  }
};

}  // namespace Shared::Entity::SharedBright
