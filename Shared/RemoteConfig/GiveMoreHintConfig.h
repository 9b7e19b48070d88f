// The remote hint give-away rule: at the listed levels, the listed numbers of hints. Nothing reads
// it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Shared::RemoteConfig {

struct GiveMoreHintConfig {
  static constexpr std::string_view kFullName = "Shared.RemoteConfig.GiveMoreHintConfig";

  std::vector<int> Level;
  std::vector<int> HintGiveAway;

  static GiveMoreHintConfig NewClientDefault() { return {{13, 14, 15}, {0, 0, 1, 2, 3}}; }
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    using G = GiveMoreHintConfig;
    return std::tuple{Engine::Json::Field("level", &G::Level), Engine::Json::Field("hint_give_away", &G::HintGiveAway)};
  }
};

}  // namespace Shared::RemoteConfig
