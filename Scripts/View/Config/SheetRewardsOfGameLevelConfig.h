// The coins each campaign level pays when it is won, one row per level.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "UtilityFramework/SheetConfig/GoogleSheetConfigSO.h"
#include "UtilityFramework/SheetConfig/ISheetData.h"

namespace Game {

class SheetRewardsOfGameLevelData final : public ISheetData {
 public:
  std::string id;
  // Coins paid for winning the level.
  int gold = 0;
  int gem = 0;
  std::string note;

  std::string GetId() const override { return id; }
  std::string ParseData() override { return ""; }

  static constexpr auto JsonFields() {
    using R = SheetRewardsOfGameLevelData;
    return std::tuple{Engine::Json::Field("id", &R::id), Engine::Json::Field("gold", &R::gold),
                      Engine::Json::Field("gem", &R::gem), Engine::Json::Field("note", &R::note)};
  }
};

class SheetRewardsOfGameLevelConfig final : public GoogleSheetConfigSO<SheetRewardsOfGameLevelData> {
 public:
  static constexpr std::string_view kFullName = "Game.SheetRewardsOfGameLevelConfig";

  // The gold of the campaign level's row, wrapping past the last row (level 1 is row 0).
  int GetRewardCoin(int lv) const;
  // Row lv, wrapping past the last row.
  const SheetRewardsOfGameLevelData& GetData(int lv) const;
};

}  // namespace Game
