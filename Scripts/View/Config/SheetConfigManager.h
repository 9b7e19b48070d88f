// The configuration asset that gathers the level tables: level rows (sheets A and B), growth
// thresholds, prop scores and level rewards. Loaded once from "Config/SheetConfigManager"; the
// game only reads the rows it ships with.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Scripts/View/Config/SheetRewardsOfGameLevelConfig.h"
#include "Scripts/View/Config/SheetScoreOfObjectLevelConfig.h"
#include "Scripts/View/Config/SheetScoreOfVortelLevelConfig.h"
#include "Scripts/View/Config/SheetTargetScoreOfGameLevelConfig.h"
#include "UtilityFramework/Singleton/ConfigAsset.h"

namespace Game {

class SheetConfigManager final : public ConfigAsset<SheetConfigManager> {
 public:
  static constexpr std::string_view kFullName = "Game.SheetConfigManager";

  SheetRewardsOfGameLevelConfig rewardsOfGameLevel;
  SheetScoreOfVortelLevelConfig scoreOfVortelLevel;
  SheetScoreOfObjectLevelConfig scoreOfObjectLevel;
  SheetTargetScoreOfGameLevelConfigA targetScoreOfGameLevelA;
  SheetTargetScoreOfGameLevelConfigB targetScoreOfGameLevelB;

  // The loaded asset. A missing or unreadable one logs an error and gives an asset without rows,
  // whose lookups read default rows, so the game never follows a null asset.
  static SheetConfigManager* E();

  SheetScoreOfVortelLevelConfig& GetScoreOfVortelLevel() { return scoreOfVortelLevel; }
  SheetTargetScoreOfGameLevelConfigA& GetTargetScoreOfGameLevelA() { return targetScoreOfGameLevelA; }
  SheetTargetScoreOfGameLevelConfigB& GetTargetScoreOfGameLevelB() { return targetScoreOfGameLevelB; }

  // Authoring command, never part of a run: pulls every table from its spreadsheet tab, in the
  // order rewards, growth, prop scores, sheet A, sheet B.
  void SyncAll();

  static constexpr auto JsonFields() {
    using M = SheetConfigManager;
    return std::tuple{Engine::Json::Field("rewardsOfGameLevel", &M::rewardsOfGameLevel),
                      Engine::Json::Field("scoreOfVortelLevel", &M::scoreOfVortelLevel),
                      Engine::Json::Field("scoreOfObjectLevel", &M::scoreOfObjectLevel),
                      Engine::Json::Field("targetScoreOfGameLevelA", &M::targetScoreOfGameLevelA),
                      Engine::Json::Field("targetScoreOfGameLevelB", &M::targetScoreOfGameLevelB)};
  }
};

}  // namespace Game
