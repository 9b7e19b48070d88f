// The campaign's level rows: the map each level is played on and the match score that wins it.
// Sheet A is the normal table; sheet B replaces it while the AI-bot switch is on.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "UtilityFramework/SheetConfig/GoogleSheetConfigSO.h"
#include "UtilityFramework/SheetConfig/ISheetData.h"

namespace Game {

class SheetTargetScoreOfGameLevelData final : public ISheetData {
 public:
  std::string id;
  // Match score that wins the level.
  int scoreTarget = 0;
  // Not read: every match lasts the level manager's match length.
  int timeLimit = 0;
  // Addressable key of the map.
  std::string map;
  // Name of the level's home diorama; its area name is the name without "Diorama".
  std::string diorama;
  std::string note;

  std::string GetId() const override { return id; }
  std::string ParseData() override { return ""; }

  static constexpr auto JsonFields() {
    using R = SheetTargetScoreOfGameLevelData;
    return std::tuple{Engine::Json::Field("id", &R::id),
                      Engine::Json::Field("scoreTarget", &R::scoreTarget),
                      Engine::Json::Field("timeLimit", &R::timeLimit),
                      Engine::Json::Field("map", &R::map),
                      Engine::Json::Field("diorama", &R::diorama),
                      Engine::Json::Field("note", &R::note)};
  }
};

// What sheets A and B share.
class SheetTargetScoreOfGameLevelConfig : public GoogleSheetConfigSO<SheetTargetScoreOfGameLevelData> {
 public:
  // The row of the saved campaign level (level 1 is row 0), wrapping past the last row; a saved
  // level below 1 reads row 0.
  const SheetTargetScoreOfGameLevelData& GetData() const;

 protected:
  SheetTargetScoreOfGameLevelConfig() = default;
};

class SheetTargetScoreOfGameLevelConfigA final : public SheetTargetScoreOfGameLevelConfig {
 public:
  static constexpr std::string_view kFullName = "Game.SheetTargetScoreOfGameLevelConfigA";
};

class SheetTargetScoreOfGameLevelConfigB final : public SheetTargetScoreOfGameLevelConfig {
 public:
  static constexpr std::string_view kFullName = "Game.SheetTargetScoreOfGameLevelConfigB";
};

}  // namespace Game
