// The score a vortel needs at each growth level to reach the next, one row per growth level.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "UtilityFramework/SheetConfig/GoogleSheetConfigSO.h"
#include "UtilityFramework/SheetConfig/ISheetData.h"

namespace Game {

class SheetScoreOfVortelLevelData final : public ISheetData {
 public:
  std::string id;
  // Points a vortel of this growth level needs to reach the next.
  int score = 0;
  std::string note;

  std::string GetId() const override { return id; }
  std::string ParseData() override { return ""; }

  static constexpr auto JsonFields() {
    using R = SheetScoreOfVortelLevelData;
    return std::tuple{Engine::Json::Field("id", &R::id), Engine::Json::Field("score", &R::score),
                      Engine::Json::Field("note", &R::note)};
  }
};

class SheetScoreOfVortelLevelConfig final : public GoogleSheetConfigSO<SheetScoreOfVortelLevelData> {
 public:
  static constexpr std::string_view kFullName = "Game.SheetScoreOfVortelLevelConfig";

  // Row lv (callers pass the growth level - 1); every level past the table reads the last row.
  const SheetScoreOfVortelLevelData& GetData(int lv) const;
};

}  // namespace Game
