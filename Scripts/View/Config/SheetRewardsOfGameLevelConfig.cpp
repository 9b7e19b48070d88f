/*
 * Finds a level's reward row by a wrapped index.
 */
#include "Scripts/View/Config/SheetRewardsOfGameLevelConfig.h"

#include "Scripts/View/Config/SheetRows.h"

namespace Game {

int SheetRewardsOfGameLevelConfig::GetRewardCoin(int lv) const {
  // Widened before subtracting so the lowest int cannot overflow; with 10 rows, level 11 gives
  // index 10, row 0.
  return SheetRows::Wrapped(datas(), static_cast<long long>(lv) - 1, "SheetRewardsOfGameLevelConfig->GetRewardCoin")
      .gold;
}

const SheetRewardsOfGameLevelData& SheetRewardsOfGameLevelConfig::GetData(int lv) const {
  return SheetRows::Wrapped(datas(), lv, "SheetRewardsOfGameLevelConfig->GetData");
}

}  // namespace Game
