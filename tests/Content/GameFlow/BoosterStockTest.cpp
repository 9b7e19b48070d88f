/*
 * Checks how the booster manager spends stock, creates missing records, reports unlock levels and
 * tutorial hints, and keeps the player's chosen boosters across a match. The tests set up save
 * data directly, call the manager from the built scene and then look at the save data and the
 * recorded tracking events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/GameFlow/GameFlowFixture.h"
#include "Scripts/Define/Define.h"

namespace {

using namespace GameFlowTesting;
using Game::BoosterManager;

class BoosterStockTest : public GameFlowTest {
 protected:
  // Reads the scene's parts, so it is of use only after Build.
  BoosterManager* boosters() { return scene.boosterManager.Get(); }
};

TEST_F(BoosterStockTest, UsingABoosterTakesOneAndTracksItsSpendingOnlyWhileInStock) {
  Build();
  Stock(EPowerUpType::BIGGER, 1);
  const auto& source = Game::Define::Tracking::PrePlayEventSource();
  // The first use takes the stock from 1 to 0. The second finds 0 and is refused, so it neither
  // goes negative nor adds a tracking entry.
  EXPECT_TRUE(boosters()->CheckUseBooster(EPowerUpType::BIGGER, 1, source));
  EXPECT_FALSE(boosters()->CheckUseBooster(EPowerUpType::BIGGER, 1, source));
  EXPECT_FALSE(boosters()->CheckUseBooster(EPowerUpType::MORE_TIME, 30, source)) << "no record yet";
  // The spent record stays in the table with amount 0 instead of being removed.
  EXPECT_EQ(PowerupsSaveData::I()->boosters().Find(EPowerUpType::BIGGER)->amount, 0);
  ASSERT_EQ(tracking.resources.size(), 1u);
  EXPECT_EQ(tracking.resources[0].currency, "booster_size_up");
  EXPECT_EQ(tracking.resources[0].amount, 1);
  // A kind that is no booster has no currency: spent, but not tracked.
  Stock(EPowerUpType::MAGNET, 1);
  EXPECT_TRUE(boosters()->CheckUseBooster(EPowerUpType::MAGNET, 1, source));
  EXPECT_EQ(tracking.resources.size(), 1u);
}

TEST_F(BoosterStockTest, AMissingStockRecordIsAddedEmptyAndSaved) {
  Build();
  EXPECT_FALSE(PowerupsSaveData::I()->boosters().ContainsKey(EPowerUpType::MORE_TIME));
  EXPECT_EQ(boosters()->GetBoosterData(EPowerUpType::MORE_TIME).amount, 0);
  // Emptying the table in memory means the key can only come back from the file that
  // GetBoosterData caused to be written.
  PowerupsSaveData::I()->boosters().Clear();
  SaveIO::I().Load(true, false);
  EXPECT_TRUE(PowerupsSaveData::I()->boosters().ContainsKey(EPowerUpType::MORE_TIME)) << "read back from the file";
}

class UnlockLevelTest : public BoosterStockTest, public ::testing::WithParamInterface<bool> {};

// The bound rules answer 3 and 4, which differ from the defaults 9 and 11, so each result shows
// its source. The MAGNET level and the SPEED price are the same with and without rules.
TEST_P(UnlockLevelTest, UnlockLevelsComeFromTheRulesAndDefaultToNineAndElevenWithoutThem) {
  const bool rules = GetParam();
  Build({.boosterRules = rules});
  EXPECT_EQ(boosters()->GetBoosterLevelUnlock(EPowerUpType::BIGGER), rules ? 3 : 9);
  EXPECT_EQ(boosters()->GetBoosterLevelUnlock(EPowerUpType::MORE_TIME), rules ? 4 : 11);
  EXPECT_EQ(boosters()->GetBoosterLevelUnlock(EPowerUpType::MAGNET), 0);
  EXPECT_EQ(boosters()->GetBoosterPrice(EPowerUpType::SPEED), 400);
}

INSTANTIATE_TEST_SUITE_P(GameFlow, UnlockLevelTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Rules" : "NoRules"); });

TEST_F(BoosterStockTest, TheFirstUnlockHintShowsUntilItsFlagIsPassed) {
  Build();
  EXPECT_TRUE(boosters()->IsBoosterTutorialTrigger(EPowerUpType::BIGGER));
  EXPECT_TRUE(boosters()->IsBoosterTutorialTrigger(EPowerUpType::MORE_TIME));
  EXPECT_FALSE(boosters()->IsBoosterTutorialTrigger(EPowerUpType::SHRINK));
  // Each booster has its own flag: passing BIGGER must leave the MORE_TIME hint on.
  TutorialSaveData::I()->SetBiggerBoosterPassed(true);
  EXPECT_FALSE(boosters()->IsBoosterTutorialTrigger(EPowerUpType::BIGGER));
  EXPECT_TRUE(boosters()->IsBoosterTutorialTrigger(EPowerUpType::MORE_TIME));
}

TEST_F(BoosterStockTest, GoingHomeEmptiesTheChoiceAndAMatchKeepsIt) {
  // Set before Build, so the scene starts with them. Without them FirstEnter leads straight into a
  // match, as StartFirstMatch uses it.
  TutorialSaveData::I()->SetFirstIngameEnterred(true);
  CommonSaveData::I()->SetFirstPlayed(true);
  Build();
  Step();
  game()->FirstEnter();
  // Assigns through the returned reference, so this changes the manager's own list.
  boosters()->GetSelectBoosters() = {EPowerUpType::BIGGER, EPowerUpType::MORE_TIME};
  game()->EnterInGame();
  EXPECT_EQ(boosters()->GetSelectBoosters().size(), 2u) << "none in stock, so none was used";
  level()->Exit();
  EXPECT_TRUE(boosters()->GetSelectBoosters().empty());
}

}  // namespace
