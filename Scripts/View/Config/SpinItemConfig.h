// The half-time spin's prize table, loaded once from "Config/SpinItemConfig". Row order matters:
// it is the order of the strip and of the cumulative weights, and the draw treats row 3 as the
// size-up prize.
#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Scripts/Define/ERewardType.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"
#include "UtilityFramework/Singleton/ConfigAsset.h"

namespace Game {

struct SpinItemData {
  ERewardType rewardType = ERewardType::COIN;
  // For POWER_UP rows: BIGGER or MORE_TIME.
  EPowerUpType powerUpType = EPowerUpType::NONE;
  std::shared_ptr<Engine::Sprite> iconSprite;
  // Coins for COIN, seconds for MORE_TIME; not read for BIGGER.
  int amount = 0;
  // The row's weight in percent.
  int changeRate = 0;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("rewardType", &SpinItemData::rewardType),
                      Engine::Json::Field("powerUpType", &SpinItemData::powerUpType),
                      Engine::Json::Field("iconSprite", &SpinItemData::iconSprite),
                      Engine::Json::Field("amount", &SpinItemData::amount),
                      Engine::Json::Field("changeRate", &SpinItemData::changeRate)};
  }
};

class SpinItemConfig final : public ConfigAsset<SpinItemConfig> {
 public:
  static constexpr std::string_view kFullName = "Game.SpinItemConfig";

  std::vector<SpinItemData> data;

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("data", &SpinItemConfig::data)}; }
};

}  // namespace Game
