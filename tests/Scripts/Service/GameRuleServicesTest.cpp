/*
 * Exercises the small services that turn a remote record into a game decision: layout options, the
 * bot switch, booster levels and the age gate hook run after loading. Most tests build a record
 * from JSON text, give its address to a new service and compare the answers, including those for a
 * missing record. The booster rules also read the player's level and tutorial flags from static
 * save data, which the fixture renews around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "FixedRecord.h"
#include "Platform/Engine/Json.h"
#include "Scripts/Service/AIBot/AIBotService.h"
#include "Scripts/Service/Boosters/BoostersService.h"
#include "Scripts/Service/Halftime/HalftimeService.h"
#include "Scripts/Service/LevelReward/LevelRewardService.h"
#include "Scripts/Service/Loading/ParentControlLoadingPostInitHandler.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"
#include "Support/EngineFixture.h"

namespace {

using TestSupport::FixedRecord;

class GameRuleServicesTest : public TestSupport::EngineTest {
 protected:
  GameRuleServicesTest() { Reset(); }
  ~GameRuleServicesTest() override { Reset(); }
  // Both singletons are replaced, because the booster test changes the level in one and the
  // tutorial flags in the other.
  static void Reset() {
    CommonSaveData::NewInstance();
    TutorialSaveData::NewInstance();
  }
};

TEST_F(GameRuleServicesTest, TheLayoutOptionIsTheRecordsOnlyWhileItIsUnlocked) {
  struct Case {
    std::optional<std::string> json;
    bool usingConfig;
    int option;
  };
  // Option 1 is the fallback: it comes back when the record is locked, even if that record says 2,
  // and when there is no record.
  const Case cases[] = {
      {R"({"unlocked": true, "option": 2})", true, 2},
      {R"({"unlocked": true, "option": 7})", true, 7},  // any number comes back; the screens decide
      {R"({"unlocked": false, "option": 2})", false, 1},
      {std::nullopt, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.value_or("no record"));
    // The same text fills both config types, since each is read for the same two keys. The record
    // is declared before its service because the service is given its address.
    FixedRecord<Entity::Halftime::HalftimeConfig> halftimeRecord(c.json);
    Service::Halftime::HalftimeService halftime;
    halftime.SetConfigRepository(&halftimeRecord);
    EXPECT_EQ(halftime.IsUsingConfigLayout(), c.usingConfig);
    EXPECT_EQ(halftime.GetOption(), c.option);

    FixedRecord<Entity::LevelReward::LevelRewardConfig> rewardRecord(c.json);
    Service::LevelReward::LevelRewardService reward;
    reward.SetConfigRepository(&rewardRecord);
    EXPECT_EQ(reward.IsUsingConfigLayout(), c.usingConfig);
    EXPECT_EQ(reward.GetOption(), c.option);
  }
  // A service that was never given a repository answers like one whose record is missing.
  Service::Halftime::HalftimeService unbound;
  EXPECT_EQ(unbound.GetOption(), 1);
}

TEST_F(GameRuleServicesTest, ARemoteUpdateTakesEffectAtTheNextCall) {
  FixedRecord<Entity::Halftime::HalftimeConfig> record(R"({"unlocked": true, "option": 2})");
  Service::Halftime::HalftimeService halftime;
  halftime.SetConfigRepository(&record);
  EXPECT_EQ(halftime.GetOption(), 2);
  record.Set(R"({"unlocked": true, "option": 3})");
  // The service was not bound again, so it must ask the repository on each call; a copy taken at
  // binding time would still answer 2.
  EXPECT_EQ(halftime.GetOption(), 3);
  record.Set(R"({"unlocked": false, "option": 3})");
  EXPECT_EQ(halftime.GetOption(), 1);

  // Starts without a record, which has to read as switched off.
  FixedRecord<Entity::AIBot::AIBotConfig> bot;
  Service::AIBot::AIBotService ai;
  ai.SetConfigRepository(&bot);
  EXPECT_FALSE(ai.IsValidate());
  bot.Set(R"({"unlocked": true})");
  EXPECT_TRUE(ai.IsValidate());
  bot.Set(R"({"unlocked": false})");
  EXPECT_FALSE(ai.IsValidate());
}

TEST_F(GameRuleServicesTest, BoosterLevelsPassedByThePlayerWaitForTheirTutorial) {
  struct Case {
    const char* what;
    std::optional<std::string> json;
    int playerLevel;
    bool biggerPassed, moreTimePassed;
    bool valid;
    int sizeUp, extraTime;
  };
  // Size-up at 5 and extra time at 7 form a valid pair: unlocked, with the first level below the
  // second.
  const std::string fiveSeven = R"({"unlocked": true, "increase_size_level": 5, "extra_time_level": 7})";
  // A configured level is used until the player is past it; from then on it is used only if its
  // tutorial is done, and otherwise the fallback applies, 9 for size-up and 11 for extra time. At
  // level 6 with nothing done, size-up has been passed and gives 9, while extra time is still
  // ahead and gives 7. An invalid record gives 9 and 11 whatever the tutorials say, and equal or
  // reversed levels count as invalid.
  const Case cases[] = {
      {"no record", std::nullopt, 8, true, true, false, 9, 11},
      {"locked", R"({"unlocked": false, "increase_size_level": 5, "extra_time_level": 7})", 8, true, true, false, 9,
       11},
      {"equal levels", R"({"unlocked": true, "increase_size_level": 11, "extra_time_level": 11})", 1, true, true, false,
       9, 11},
      {"reversed levels", R"({"unlocked": true, "increase_size_level": 7, "extra_time_level": 5})", 1, true, true,
       false, 9, 11},
      {"past both, tutorials pending", fiveSeven, 8, false, false, true, 9, 11},
      {"past both, size-up tutorial done", fiveSeven, 8, true, false, true, 5, 11},
      {"past both, extra-time tutorial done", fiveSeven, 8, false, true, true, 9, 7},
      {"past both, tutorials done", fiveSeven, 8, true, true, true, 5, 7},
      {"at the size-up level", fiveSeven, 5, false, false, true, 5, 7},
      {"past size-up, before extra time", fiveSeven, 6, false, false, true, 9, 7},
      {"below both", fiveSeven, 1, false, false, true, 5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The level and both flags are written for each case, so nothing carries over from the case
    // before.
    CommonSaveData::I()->SetLevel(c.playerLevel);
    TutorialSaveData::I()->SetBiggerBoosterPassed(c.biggerPassed);
    TutorialSaveData::I()->SetMoreTimeBoosterPassed(c.moreTimePassed);
    FixedRecord<Entity::Boosters::BoostersConfig> record(c.json);
    Service::Boosters::BoostersService boosters;
    boosters.SetConfigRepository(&record);
    EXPECT_EQ(boosters.Validate(), c.valid);
    EXPECT_EQ(boosters.GetSizeUpLevelTrigger(), c.sizeUp);
    EXPECT_EQ(boosters.GetExtraTimeLevelTrigger(), c.extraTime);
  }
}

// Only Sync matters to the hook; the rest answers nothing.
class CountingParentControl final : public Shared::Service::ParentControl::IParentControlService {
 public:
  int syncs = 0;
  void Sync() override { ++syncs; }

  bool IsInitialized() const override { return true; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return nullptr; }
  Shared::Entity::ParentControl::ParentControlEntity Get() override { return {}; }
  const std::vector<int>& GetYears() override { return _years; }
  void SaveYear(int) override {}
  int GetYear() override { return 0; }
  int GetAge() override { return 0; }
  void SetStep(Shared::Entity::ParentControl::Step) override {}
  Shared::Entity::ParentControl::Step GetStep() override { return {}; }
  Shared::Entity::ParentControl::Step EvaluateNextStep() override { return {}; }
  void SaveGender(int) override {}
  int GetGender() override { return -1; }

 private:
  // GetYears returns a reference, so the empty list has to live as long as the object.
  std::vector<int> _years;
};

TEST_F(GameRuleServicesTest, ThePostInitHookSyncsTheAgeGateWhenItIsThere) {
  CountingParentControl parentControl;
  Service::Loading::ParentControlLoadingPostInitHandler hook;
  hook.SetParentControlService(&parentControl);
  // One Handle call must lead to exactly one Sync.
  hook.Handle();
  EXPECT_EQ(parentControl.syncs, 1);

  // No service is set on this hook, and Handle still has to return without throwing.
  Service::Loading::ParentControlLoadingPostInitHandler alone;
  EXPECT_NO_THROW(alone.Handle());
}

}  // namespace
