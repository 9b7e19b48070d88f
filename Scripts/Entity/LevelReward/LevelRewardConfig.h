// The remote layout option of the level reward screen.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Entity::LevelReward {

// Pairs an on/off flag with a layout number for the JSON helper; the getters give read access and
// no setter exists.
class LevelRewardConfig {
 public:
  static constexpr std::string_view kFullName = "Entity.LevelReward.LevelRewardConfig";

  bool Unlocked() const { return _unlocked; }
  int Option() const { return _option; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &LevelRewardConfig::_unlocked),
                      Engine::Json::Field("option", &LevelRewardConfig::_option)};
  }

 private:
  // Off with option 0 until JSON is read, so option 0 by itself does not show that a layout was
  // chosen.
  bool _unlocked = false;
  int _option = 0;
};

}  // namespace Entity::LevelReward
