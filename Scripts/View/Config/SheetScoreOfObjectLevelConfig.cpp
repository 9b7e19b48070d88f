/*
 * Reads a prop score row, capped at the end: with 5 rows, index 9 reads row 4.
 */
#include "Scripts/View/Config/SheetScoreOfObjectLevelConfig.h"

#include "Scripts/View/Config/SheetRows.h"

namespace Game {

const SheetScoreOfObjectLevelData& SheetScoreOfObjectLevelConfig::GetData(int lv) const {
  return SheetRows::Capped(datas(), lv, "SheetScoreOfObjectLevelConfig->GetData");
}

}  // namespace Game
