// Types that sit beside the half-time strip and carry no behaviour: nothing in the game uses them,
// they are kept so that stored scenes and records naming them still read.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Behaviour.h"
#include "UtilityFramework/Singleton/ConfigAsset.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

namespace Game {

struct HalfTimeSpinConfig {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

struct SpinItem {
  static constexpr auto JsonFields() { return std::tuple{}; }
};

class HalfTimeSpinPrize : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.HalfTimeSpinPrize")
};

class HalfTimeSpinScreen : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.HalfTimeSpinScreen")
};

class HalfTimeUI : public SingletonBehaviour<HalfTimeUI> {
  ENGINE_COMPONENT("Game.HalfTimeUI")
};

class SpinItemsConfig final : public ConfigAsset<SpinItemsConfig> {
 public:
  static constexpr std::string_view kFullName = "Game.SpinItemsConfig";

  static constexpr auto JsonFields() { return std::tuple{}; }
};

class BannerContentFitter : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.BannerContentFitter")

 public:
  bool _smallResFix = false;
};

}  // namespace Game
