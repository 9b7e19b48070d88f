// The growth table of a vortel as an asset: levels, speeds and sizes between two ends, in
// interchangeable configurations. The running game derives size and speed from the constants;
// only a vortel's MinLevel and MaxLevel read this.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Vector.h"
#include "Scripts/View/Config/ConfigDependentObjectWrapper.h"

namespace Game {

struct VortelSizeConfig {
  Engine::Vector2Int m_MinMaxLevel{1, 20};
  Engine::Vector2 m_MinMaxSpeed{0.65f, 2.5f};
  Engine::Vector2 m_MinMaxSize{2.0f, 40.0f};

  int MinLevel() const { return m_MinMaxLevel.x; }
  int MaxLevel() const { return m_MinMaxLevel.y; }
  // The level within the range.
  int GetClampedLevel(int level) const;
  // Where the level lies in the range, in [0, 1]; 0 for a range of one level.
  float GetLevelPercent(int level) const;
  float GetSpeed(int level) const;
  float GetSize(int level) const;
};

// The configurations an asset may choose from.
struct VortelSizeConfigs {
  static VortelSizeConfig Default() { return {}; }
  static VortelSizeConfig DoubleMaxSize() { return {{1, 20}, {0.65f, 2.5f}, {2.0f, 80.0f}}; }
};

class VortelSizeData final : public ConfigDependentObjectWrapper<VortelSizeConfig> {
 public:
  static constexpr std::string_view kFullName = "Game.VortelSizeData";
  static constexpr std::string_view DEFAULT_CONFIG = "Default";

  VortelSizeData() {
    m_Default = VortelSizeConfigs::Default();
    m_Configs = {{std::string(DEFAULT_CONFIG), VortelSizeConfigs::Default()},
                 {"DoubleMaxSize", VortelSizeConfigs::DoubleMaxSize()}};
  }

 protected:
  // No configuration id is ever set, so the default is always chosen.
  std::string GetCurrentConfigID() const override { return {}; }
};

}  // namespace Game
