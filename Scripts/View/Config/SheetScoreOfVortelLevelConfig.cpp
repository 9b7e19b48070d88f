/*
 * Reads a growth row by zero-based index: with 8 rows, 7 and 20 both read row 7.
 */
#include "Scripts/View/Config/SheetScoreOfVortelLevelConfig.h"

#include "Scripts/View/Config/SheetRows.h"

namespace Game {

const SheetScoreOfVortelLevelData& SheetScoreOfVortelLevelConfig::GetData(int lv) const {
  return SheetRows::Capped(datas(), lv, "SheetScoreOfVortelLevelConfig->GetData");
}

}  // namespace Game
