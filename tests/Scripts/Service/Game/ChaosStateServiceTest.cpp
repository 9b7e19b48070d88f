/*
 * Checks at which growth levels chaos mode starts and how its remaining time runs down. Each test
 * builds a rule from JSON text, or from none, and With stores the campaign level in the static
 * CommonSaveData before it hands the rule to a new service. That save data is shared between
 * tests, so it is renewed both before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Json.h"
#include "Scripts/Service/Game/ChaosStateService.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

using Shared::Entity::Game::ChaosStateConfig;

// A rule given as remote text; none stands for a repository that has no record.
class FixedChaosRule final : public Service::Game::ChaosStateService::ConfigRepository {
 public:
  // Without text the config stays null, and Get hands that null to the service.
  explicit FixedChaosRule(std::optional<std::string> json) {
    if (!json) return;
    ChaosStateConfig config;
    Engine::Json::Populate(*json, config);
    _config = std::make_shared<const ChaosStateConfig>(config);
  }
  std::string Name() const override { return "chaos_state_config"; }
  std::shared_ptr<const ChaosStateConfig> Get() override { return _config; }

 private:
  std::shared_ptr<const ChaosStateConfig> _config;
};

class ChaosStateServiceTest : public TestSupport::EngineTest {
 protected:
  ChaosStateServiceTest() { CommonSaveData::NewInstance(); }
  ~ChaosStateServiceTest() override { CommonSaveData::NewInstance(); }

  // The service receives the rule by address, so the rule must outlive the service that is
  // returned.
  Service::Game::ChaosStateService With(FixedChaosRule& rule, int campaignLevel) {
    CommonSaveData::I()->SetLevel(campaignLevel);
    Service::Game::ChaosStateService service;
    service.SetConfigRepository(&rule);
    return service;
  }

  TestSupport::TempDataDir data;
};

constexpr const char* kRule = R"({"unlocked":true,"afterLevel":3,"vortelLevel":[5,10],"duration":8})";

TEST_F(ChaosStateServiceTest, ChaosStartsAtTheListedGrowthLevelsOnlyAboveTheCampaignLevel) {
  FixedChaosRule rule(kRule);
  FixedChaosRule locked(R"({"unlocked":false,"afterLevel":0,"vortelLevel":[5],"duration":8})");
  struct Case {
    FixedChaosRule* rule;
    int campaignLevel, growthLevel, chaos, preChaos;
  };
  // Both checks answer with a level, or -1 for no. The chaos check returns the growth level itself
  // when it is listed; the pre-chaos check returns the listed level that comes next, so growth 4
  // gives 5 because 4 + 1 is listed.
  const Case cases[] = {
      {&rule, 3, 5, -1, -1},    // the campaign level must be above "afterLevel"
      {&rule, 4, 5, 5, -1},     //
      {&rule, 4, 4, -1, 5},     // the next growth level starts it
      {&rule, 4, 10, 10, -1},   //
      {&rule, 4, 6, -1, -1},    //
      {&locked, 9, 5, -1, -1},  // switched off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "campaign " << c.campaignLevel << ", growth " << c.growthLevel);
    auto service = With(*c.rule, c.campaignLevel);
    EXPECT_EQ(service.ValidateChaosMode(c.growthLevel), c.chaos);
    EXPECT_EQ(service.ValidatePreChaosMode(c.growthLevel), c.preChaos);
  }
}

TEST_F(ChaosStateServiceTest, TheRemainingTimeCountsDownOnceBelowZeroAndStaysThere) {
  FixedChaosRule rule(kRule);
  auto service = With(rule, 4);
  // A service whose time was never started already counts as ended.
  EXPECT_TRUE(service.IsEndChaosModeLifeTime());
  service.InitChaosModeLifeTime();
  EXPECT_FLOAT_EQ(service.ChaosModeLifeTime(), 8.0f);
  EXPECT_FLOAT_EQ(service.GetChaosModeLifeTimeRate(), 1.0f);
  // 8 - 7.99 leaves about 0.01, so the mode still runs. Another 0.02 takes it to about -0.01, and
  // the next call subtracts nothing because the time has already run out.
  service.ReduceChaosModeLifeTime(7.99f);
  EXPECT_FALSE(service.IsEndChaosModeLifeTime());
  service.ReduceChaosModeLifeTime(0.02f);
  EXPECT_NEAR(service.ChaosModeLifeTime(), -0.01f, 1e-4f);
  EXPECT_TRUE(service.IsEndChaosModeLifeTime());
  service.ReduceChaosModeLifeTime(0.02f);
  EXPECT_NEAR(service.ChaosModeLifeTime(), -0.01f, 1e-4f);
  // The rate stops at 0 and does not follow the time below zero.
  EXPECT_FLOAT_EQ(service.GetChaosModeLifeTimeRate(), 0.0f);
  service.InitChaosModeLifeTime();
  service.EndChaosModeLifeTime();
  EXPECT_TRUE(service.IsEndChaosModeLifeTime());
}

TEST_F(ChaosStateServiceTest, WithoutARuleChaosModeIsOff) {
  FixedChaosRule none(std::nullopt);
  // Campaign level 50 would be high enough under kRule, so the missing record alone turns the mode
  // off.
  auto service = With(none, 50);
  EXPECT_EQ(service.ValidateChaosMode(5), -1);
  EXPECT_EQ(service.ValidatePreChaosMode(4), -1);
  EXPECT_FLOAT_EQ(service.GetDuration(), 0.0f);
  service.InitChaosModeLifeTime();
  // With a duration of 0 the time is over as soon as it starts, and the rate has to come out as 0,
  // not as the result of dividing zero by zero.
  EXPECT_TRUE(service.IsEndChaosModeLifeTime());
  EXPECT_FLOAT_EQ(service.GetChaosModeLifeTimeRate(), 0.0f);
  // Nor does an unbound repository fail.
  Service::Game::ChaosStateService unbound;
  EXPECT_EQ(unbound.ValidateChaosMode(5), -1);
  EXPECT_FLOAT_EQ(unbound.GetDuration(), 0.0f);
}

}  // namespace
