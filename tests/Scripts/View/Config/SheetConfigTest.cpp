/*
 * Checks the level, reward and growth tables, how they turn a number into a row, and the contents
 * of the shipped assets. Tables made by Rows have ids and values that give away which row was
 * read. Depending on the lookup, a number past the end wraps round or stops at the last row, and
 * an empty table gives a default row and an error in the log. The level lookup takes its number
 * from the static save, which the fixture renews before and after a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Define/Define.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Config/SpinItemConfig.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Game;

namespace {

// Rows whose ids are their positions, "0" to "count - 1", with a distinct number in each.
template <class Table, class Row>
Table Rows(int count, int Row::*number) {
  // Row i gets the id i and the number 100 + i, so gold of 100 means row 0. The member pointer
  // lets one helper fill whichever number field a row type has.
  std::vector<Row> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rows[static_cast<std::size_t>(i)].id = std::to_string(i);
    rows[static_cast<std::size_t>(i)].*number = 100 + i;
  }
  Table table;
  table.OnSynced(false, std::move(rows));
  return table;
}

class SheetConfigTest : public TestSupport::EngineTest {
 protected:
  SheetConfigTest() { CommonSaveData::NewInstance(); }
  ~SheetConfigTest() override { CommonSaveData::NewInstance(); }
  // As a save file would carry it, so that a damaged level gets through.
  static void SavedLevel(int level) { CommonSaveData::I()->SetData(R"({"_level":)" + std::to_string(level) + "}"); }
};

TEST_F(SheetConfigTest, LookupsWrapOrCapTheirIndex) {
  // The sizes matter to the cases: 15 rows for the tables that wrap and 20 for the one that stops
  // at its end.
  auto levels = Rows<SheetTargetScoreOfGameLevelConfigA>(15, &SheetTargetScoreOfGameLevelData::scoreTarget);
  auto rewards = Rows<SheetRewardsOfGameLevelConfig>(15, &SheetRewardsOfGameLevelData::gold);
  auto growth = Rows<SheetScoreOfVortelLevelConfig>(20, &SheetScoreOfVortelLevelData::score);
  using Lookup = std::function<std::string(int)>;
  // GetData takes no argument here, so the wanted level has to go through the save first.
  const Lookup level = [&](int lv) {
    SavedLevel(lv);
    return levels.GetData().id;
  };
  const Lookup coin = [&](int lv) { return std::to_string(rewards.GetRewardCoin(lv)); };
  const Lookup reward = [&](int lv) { return rewards.GetData(lv).id; };
  const Lookup grow = [&](int lv) { return growth.GetData(lv).id; };
  struct Case {
    const char* what;
    // Refers to one of the lambdas above, which must therefore outlive the table.
    const Lookup& row;
    int argument;
    std::string expected;
  };
  // Levels count from 1, so row = (level - 1) % 15: level 15 gives 14 and level 16 gives 0. Level
  // 0 needs its own handling, as -1 % 15 is -1 in C++. The reward row lookup takes the number as
  // it is, 16 % 15 = 1. Growth is clamped: 24 becomes 19 and -1 becomes 0.
  const Case cases[] = {
      {"saved level 1 plays row 0", level, 1, "0"},
      {"saved level 15 plays the last row", level, 15, "14"},
      {"saved level 16 of 15 rows wraps to row 0", level, 16, "0"},
      {"a damaged saved level 0 plays row 0", level, 0, "0"},
      {"a damaged saved level -7 plays row 0", level, -7, "0"},
      {"level 1 pays row 0's gold", coin, 1, "100"},
      {"level 16 of 15 rows pays row 0's gold", coin, 16, "100"},
      {"level 0 pays row 0's gold", coin, 0, "100"},
      {"reward row lv wraps", reward, 16, "1"},
      {"growth level 25 of 20 rows reads the last row", grow, 24, "19"},
      {"growth below 0 reads row 0", grow, -1, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.row(c.argument), c.expected) << c.what;
  // Odd numbers are corrected silently; an error is logged only when there is no row to give.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST_F(SheetConfigTest, ATableWithoutRowsLogsAndReadsADefaultRow) {
  SheetTargetScoreOfGameLevelConfigB levels;
  SheetRewardsOfGameLevelConfig rewards;
  SheetScoreOfObjectLevelConfig objects;
  EXPECT_EQ(levels.GetData().scoreTarget, 0);
  EXPECT_EQ(rewards.GetRewardCoin(3), 0);
  EXPECT_EQ(objects.GetData(5).score, 0);
  // One error for each of the three reads above, whichever table type was asked.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "the table has no rows"), 3u);
}

TEST_F(SheetConfigTest, AMissingAssetLogsAndReadsAsEmptyTables) {
  // Declared before the manager is requested, so that the asset is looked for in an empty folder.
  TestSupport::TempResources empty;
  SheetConfigManager* manager = SheetConfigManager::E();
  // Callers may use the result without a null check: a missing asset gives a manager whose tables
  // have no rows.
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetScoreOfVortelLevel().GetData(0).score, 0);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Config/SheetConfigManager is missing"), 1u);
}

TEST_F(SheetConfigTest, TheShippedTablesLoadWithTwentyRisingCityLevels) {
  SheetConfigManager* manager = SheetConfigManager::E();
  ASSERT_NE(manager, nullptr);
  // The casts give the two sheet types a common base pointer, which the list needs in order to
  // have one element type.
  for (const SheetTargetScoreOfGameLevelConfig* sheet :
       {static_cast<const SheetTargetScoreOfGameLevelConfig*>(&manager->targetScoreOfGameLevelA),
        static_cast<const SheetTargetScoreOfGameLevelConfig*>(&manager->targetScoreOfGameLevelB)}) {
    const auto& rows = sheet->GetDatas();
    ASSERT_EQ(rows.size(), 20u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].map, "CityMap");
      EXPECT_EQ(Define::Tracking::GetAreaName(rows[i].diorama), "City");
      if (i > 0) {
        // Strictly greater, so two levels with the same target fail too. The first row has no
        // predecessor and is skipped.
        EXPECT_GT(rows[i].scoreTarget, rows[i - 1].scoreTarget) << "level " << i + 1;
      }
    }
  }
  EXPECT_EQ(manager->scoreOfVortelLevel.GetDatas().size(), 20u);
  EXPECT_EQ(manager->rewardsOfGameLevel.GetDatas().size(), 20u);
  EXPECT_EQ(manager->scoreOfObjectLevel.GetDatas().size(), 20u);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST_F(SheetConfigTest, TheShippedSpinTableWeighsToOneHundredWithTheSizeUpAtRowThree) {
  SpinItemConfig* spin = SpinItemConfig::E();
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(spin->data.size(), 5u);
  // The weights are meant as parts of one hundred, so changing one row requires changing another
  // to match.
  int total = 0;
  for (const SpinItemData& row : spin->data) {
    total += row.changeRate;
    ASSERT_NE(row.iconSprite, nullptr);
    EXPECT_GT(row.iconSprite->rect().width, 0.0f);
  }
  EXPECT_EQ(total, 100);
  // Rows are counted from 0, so this is the fourth of the five; reordering the asset breaks this
  // check even if the weights still add up.
  EXPECT_EQ(spin->data[3].rewardType, ERewardType::POWER_UP);
  EXPECT_EQ(spin->data[3].powerUpType, EPowerUpType::BIGGER);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

}  // namespace
