/*
 * Drives daily reward claims through the controller with a simulated clock and a table stored in
 * the preferences. A claim first asks whether today's id is free in the table and whether the
 * external validators agree, then grants the reward and records the day. The day id comes from
 * local time, so the zone offset of the clock decides where one day ends. Rewards reach the test
 * through an adapter that appends their text to a list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Prefs.h"
#include "Shared/Core/Repository/BoolRamRepository.h"
#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/LiveOps/DailyReward/BoolRepositoryExternalValidator.h"
#include "Shared/LiveOps/DailyReward/DailyRewardController.h"
#include "Shared/LiveOps/DailyReward/DailyRewardUtils.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::LiveOps::DailyReward;
using namespace std::chrono;

namespace {

using TableRepository = Shared::Core::Repository::JsonPreferenceRepository<RewardTable>;

class DailyRewardControllerTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // 2026-03-05 23:59 local, two hours ahead of UTC.
    Engine::Clock::UseSimulated(Engine::Clock::TimePoint(sys_days{2026y / March / 5} + 21h + 59min), 2h);
  }
  // Makes a new controller on each call, so whatever two of them agree on must come from the
  // repository. The adapter's callback captures the fixture, so a controller must not outlive it.
  std::unique_ptr<DailyRewardController> Controller(TableRepository& repository) {
    auto controller = std::make_unique<DailyRewardController>();
    controller->SetUp(
        std::make_shared<ActionRewardAdapter>(R"({"coin":50})", [this](const std::string& r) { granted.push_back(r); }),
        &repository);
    return controller;
  }

  // Declared before the repository, so the data folder is set up before it and removed after it.
  TestSupport::TempDataDir data;
  TableRepository repository{"daily_reward", RewardTable{}};
  std::vector<std::string> granted;
};

TEST_F(DailyRewardControllerTest, ClaimsJustBeforeAndAfterLocalMidnightAreTwoDays) {
  auto controller = Controller(repository);
  EXPECT_EQ(DailyRewardUtils::GetTodayId(), "2026-03-05");
  int added = 0;
  EXPECT_TRUE(controller->ValidateAndExecute([&](IRewardAdapter&) { ++added; }));
  // Two minutes carry 23:59 to 00:01 local time, and so into a new id. In UTC it is still 5 March,
  // so an id taken from UTC would refuse the second claim.
  Engine::Clock::Advance(2min);
  EXPECT_EQ(DailyRewardUtils::GetTodayId(), "2026-03-06");
  EXPECT_TRUE(controller->ValidateAndExecute([&](IRewardAdapter&) { ++added; }));
  EXPECT_EQ(added, 2);
  EXPECT_EQ(granted, (std::vector<std::string>{R"({"coin":50})", R"({"coin":50})"}));
  RewardTable table = repository.Get().value();
  ASSERT_EQ(table.size(), 2u);
  // The reward is kept as a string, not as nested JSON, which is why its quotes are escaped in the
  // written record.
  EXPECT_EQ(table.at("2026-03-05").ToString(), R"({"id":"2026-03-05","reward":"{\"coin\":50}"})");
  EXPECT_TRUE(table.contains("2026-03-06"));
}

TEST_F(DailyRewardControllerTest, ASecondClaimOnOneDayIsRefusedAlsoAfterReadingTheTableAgain) {
  EXPECT_TRUE(Controller(repository)->ValidateAndExecute());
  int failed = 0;
  // The empty first argument leaves out the success callback; a refused claim calls the second one
  // exactly once.
  EXPECT_FALSE(Controller(repository)->ValidateAndExecute({}, [&](IRewardAdapter&) { ++failed; }));
  EXPECT_EQ(failed, 1);
  // The preferences are reloaded and read through a new repository, so the refusal has to come
  // from the saved table and not from an object still in memory.
  Engine::Prefs::Reload();
  TableRepository reread{"daily_reward", RewardTable{}};
  EXPECT_FALSE(Controller(reread)->Validate());
  EXPECT_EQ(granted.size(), 1u);
}

TEST_F(DailyRewardControllerTest, EveryExternalValidatorMustPass) {
  Shared::Core::Repository::BoolRamRepository flag("daily_reward_unlocked", false);
  auto unlocked = std::make_shared<BoolRepositoryExternalValidator>(&flag, true);
  auto controller = Controller(repository);
  // The same validator is added twice; while the flag is false the claim fails and no day is
  // recorded.
  controller->AddValidators({unlocked, unlocked});
  EXPECT_FALSE(controller->ValidateAndExecute());
  // The validator keeps the repository's address and reads the flag at each check, so the change
  // takes effect without building a new controller.
  flag.Set(true);
  // Validate only asks. It uses up nothing, as the claim on the next line still succeeds and the
  // reward is granted once.
  EXPECT_TRUE(controller->Validate());
  EXPECT_TRUE(controller->ValidateAndExecute());
  EXPECT_EQ(granted.size(), 1u);
  try {
    BoolRepositoryExternalValidator invalid(nullptr, true);
    FAIL() << "a null repository was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("repository"), std::string::npos);
  }
}

}  // namespace
