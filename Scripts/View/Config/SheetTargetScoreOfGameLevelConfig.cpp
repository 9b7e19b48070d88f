/*
 * Looks up the campaign row from the save data on each call.
 */
#include "Scripts/View/Config/SheetTargetScoreOfGameLevelConfig.h"

#include "Scripts/View/Config/SheetRows.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"

namespace Game {

const SheetTargetScoreOfGameLevelData& SheetTargetScoreOfGameLevelConfig::GetData() const {
  // With 30 rows, level 31 gives index 30 and wraps to row 0.
  return SheetRows::Wrapped(datas(), static_cast<long long>(CommonSaveData::I()->level()) - 1,
                            "SheetTargetScoreOfGameLevelConfig->GetData");
}

}  // namespace Game
