// The remote rule of chaos mode: whether it is on, the campaign level it needs, the growth levels
// that start it, how long one period lasts and the vortel's speed factor meanwhile.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Game {

class ChaosStateConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.Entity.Game.ChaosStateConfig";

  bool Unlocked() const { return _unlocked; }
  int AfterLevel() const { return _afterLevel; }
  const std::vector<int>& VortelLevel() const { return _vortelLevel; }
  int Duration() const { return _duration; }
  float SpeedMultiplier() const { return _speedMultiplier; }

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("unlocked", &ChaosStateConfig::_unlocked),
                      Engine::Json::Field("afterLevel", &ChaosStateConfig::_afterLevel),
                      Engine::Json::Field("vortelLevel", &ChaosStateConfig::_vortelLevel),
                      Engine::Json::Field("duration", &ChaosStateConfig::_duration),
                      Engine::Json::Field("speedMultiplier", &ChaosStateConfig::_speedMultiplier)};
  }

 private:
  bool _unlocked = false;
  int _afterLevel = 0;
  std::vector<int> _vortelLevel;
  int _duration = 0;
  float _speedMultiplier = 0.0f;
};

}  // namespace Shared::Entity::Game
