// Buff descriptions of the earlier design, carried as fields whose getters answer nothing: no buff
// exists in the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Rendering/Sprite.h"
#include "Scripts/View/Legacy/Currency_Data.h"

namespace Game::Buffs {

class BuffConfig {
 public:
  static constexpr std::string_view kFullName = "Game.Buffs.BuffConfig";

  int type = 0;
  std::string name;
  std::string description;
  Currency_Data currency;
  std::shared_ptr<Engine::Sprite> icon;
  std::shared_ptr<Engine::Sprite> storeIcon;

  int Type() const { return 0; }
  std::string Name() const { return {}; }
  std::string Description() const { return {}; }
  Currency_Data Currency() const { return {}; }
  std::shared_ptr<Engine::Sprite> Icon() const { return nullptr; }
  std::shared_ptr<Engine::Sprite> StoreIcon() const { return nullptr; }
};

class BuffsListConfig {
 public:
  static constexpr std::string_view kFullName = "Game.Buffs.BuffsListConfig";

  std::vector<std::shared_ptr<BuffConfig>> buffs;

  BuffConfig* Get(int /*type*/) const { return nullptr; }
};

}  // namespace Game::Buffs
