// The score of a prop of each required level. No part of the game reads it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "UtilityFramework/SheetConfig/GoogleSheetConfigSO.h"
#include "UtilityFramework/SheetConfig/ISheetData.h"

namespace Game {

class SheetScoreOfObjectLevelData final : public ISheetData {
 public:
  std::string id;
  int score = 0;
  std::string playerKillStreak;
  std::string title;

  std::string GetId() const override { return id; }
  std::string ParseData() override { return ""; }

  static constexpr auto JsonFields() {
    using R = SheetScoreOfObjectLevelData;
    return std::tuple{Engine::Json::Field("id", &R::id), Engine::Json::Field("score", &R::score),
                      Engine::Json::Field("playerKillStreak", &R::playerKillStreak),
                      Engine::Json::Field("title", &R::title)};
  }
};

class SheetScoreOfObjectLevelConfig final : public GoogleSheetConfigSO<SheetScoreOfObjectLevelData> {
 public:
  static constexpr std::string_view kFullName = "Game.SheetScoreOfObjectLevelConfig";

  // Row lv; every level past the table reads the last row.
  const SheetScoreOfObjectLevelData& GetData(int lv) const;
};

}  // namespace Game
