#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../../../Tracking/TrackingFixture.h"
#include "Platform/Engine/Time.h"
#include "Platform/Sdk/Ads/StandIn.h"
#include "Platform/Sdk/Aps/StandIn.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Repository/Ads/MrecPositionRepository.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/LevelPlayMrecAdService.h"

namespace {

namespace Ads = Shared::Service::Ads;
namespace Mrec = Shared::Service::Ads::SharedLevelPlay::Mrec;
using Ads::AdPlacement;
using Mrec::LevelPlayMrecAdService;
using Mrec::LevelPlayMrecWrapper;
using Mrec::MrecLifeCycleState;
using Strings = std::vector<std::string>;

class MrecFixture : public TrackingTest::TrackingFixture {
 protected:
  // The registry and the ad flag are static state that outlives a fixture, so both are reset here
  // and again in TearDown. An SDK flag left up by one test would let the ready flag rise too early
  // in the start-up test. The configuration has to be written before a test installs the service:
  // the expected unit mrec-unit and slot mrec-slot come from it.
  void SetUp() override {
    TrackingFixture::SetUp();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
    resources.Write("Config/Config.json",
                    R"({"is_mrec_id": {"android": "mrec-unit"}, "aps_mrec_300x250": {"android": "mrec-slot"}})");
    resources.Write(
        "Repository/RepositoryConfigurations.json",
        R"({"Shared.Repository.Ads.MrecPositionRepository": {"name": "mrec_position", "default_value": "null"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }
  void TearDown() override {
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
  }

  // Without the fetcher row nothing is bound for IApsMrecFetcher, and Register then loads with no
  // wait; with it the load is held back for the bid. Initialize already runs here, so a test that
  // calls it again gets the operation of this first call.
  void InstallService(bool withFetcher = false) {
    using namespace Shared::Core::IoC;
    using IInitializable = Shared::Core::Handler::Routine::Initializable::IInitializable;
    BindingTable t;
    t.Row<LevelPlayMrecAdService, Ads::IMrecAd, IInitializable>(35, {ServiceAttribute()});
    t.Row<Shared::Repository::Ads::MrecPositionRepository>(105, {RepositoryAttribute()});
    if (withFetcher)
      t.Row<Mrec::ApsMrecFetcher, Mrec::IApsMrecFetcher, Shared::Core::Handler::Async::IAsyncHandler<std::string>>(
          143, {ComponentAttribute()});
    Install(std::move(t));
    service().Initialize();
  }

  LevelPlayMrecAdService& service() { return *container->Resolve<LevelPlayMrecAdService>(); }
  // Wrapper returns null for a placement that was not registered, so this accessor needs a
  // registered name.
  const LevelPlayMrecWrapper& wrapper(const std::string& name) { return *service().Wrapper(name); }
  Shared::Repository::Ads::MrecPositionRepository& positions() {
    return *container->Resolve<Shared::Repository::Ads::MrecPositionRepository>();
  }
  // Matches the start of the recorded call text and keeps the recorded order. Include the opening
  // parenthesis, as in "LoadAd(", or a longer method name with the same beginning is counted too.
  Strings Calls(const std::string& prefix) {
    Strings out;
    for (const std::string& c : Sdk::Ads::StandIn::Current().calls())
      if (c.starts_with(prefix)) out.push_back(c);
    return out;
  }
  // The tracked ad events as "name:json".
  Strings AdEvents() {
    Strings out;
    for (const auto& e : TrackingTest::SentEvents())
      if (e.name.starts_with("ad_")) out.push_back(e.name + ":" + e.json);
    return out;
  }
};

// ---- start-up ----

TEST_F(MrecFixture, TheReadyFlagRisesOnlyOnceTheSdkHasStarted) {
  InstallService();
  auto first = service().Initialize();
  EXPECT_TRUE(first->IsComplete() && first->IsSuccess()) << "the start-up never waits for the MREC service";
  EXPECT_EQ(service().Initialize(), first);
  // Five frames pass while the SDK flag is down, and the ready flag must stay down with it. Once
  // the SDK flag is raised, a single frame is enough for the service to notice.
  Step(5);
  EXPECT_FALSE(Ads::AdFlag::IsMrecInitialized());
  Ads::AdFlag::SetIsInitialized(true);
  Step();
  EXPECT_TRUE(Ads::AdFlag::IsMrecInitialized());
}

// ---- registration ----

struct SecondPositionCase {
  const char* name;
  Engine::Vector2 first, second;
  // True when the second Register has to destroy the first ad object and make another; false when
  // the difference lies within the tolerance and the call is ignored.
  bool recreated;
};

void PrintTo(const SecondPositionCase& c, std::ostream* os) { *os << c.name; }

class SecondPositionTest : public MrecFixture, public ::testing::WithParamInterface<SecondPositionCase> {};

TEST_P(SecondPositionTest, ASecondRegisterActsOnlyWhenThePositionReallyMoved) {
  const SecondPositionCase& c = GetParam();
  InstallService();
  AdPlacement placement("home");
  service().Register(placement, c.first);
  Step(2);
  ASSERT_EQ(wrapper("home").State(), MrecLifeCycleState::LoadSuccess);
  service().Register(placement, c.second);
  // A rebuild gives two objects, two loads and one destroy; an ignored call leaves one object, one
  // load and no destroy, hence made - 1.
  const std::size_t made = c.recreated ? 2 : 1;
  EXPECT_EQ(Calls("LevelPlayBannerAd(").size(), made);
  EXPECT_EQ(Calls("LoadAd(").size(), made);
  EXPECT_EQ(Calls("DestroyAd(").size(), made - 1);
  EXPECT_EQ(wrapper("home").Position, c.recreated ? c.second : c.first);
  // Whatever happened, the stored position is the first one.
  EXPECT_EQ(positions().Get()->GetPosition("home"), c.first);
}

// The cases sit on both sides of a tolerance that grows with the coordinate: at 10 a difference of
// about 0.000001 is no move, while 0.0001 is one. At zero, 1e-44 is about seven of the smallest
// subnormals and stays under the floor of eight, while 1e-38 is far above it.
INSTANTIATE_TEST_SUITE_P(Positions, SecondPositionTest,
                         ::testing::Values(SecondPositionCase{"Same", {10, 20}, {10, 20}, false},
                                           SecondPositionCase{"WithinAMillionth", {10, 20}, {10.000001f, 20}, false},
                                           SecondPositionCase{"MovedInX", {10, 20}, {10.0001f, 20}, true},
                                           SecondPositionCase{"MovedInY", {10, 20}, {10, 20.001f}, true},
                                           // Near zero the floor is eight of the smallest subnormal floats, not the
                                           // machine epsilon: a tiny but real move still counts.
                                           SecondPositionCase{"BelowTheSubnormalFloor", {0, 0}, {1e-44f, 0}, false},
                                           SecondPositionCase{"TinyMoveFromZero", {0, 0}, {1e-38f, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MrecFixture, ANewPlacementGetsAMediumRectangleOfTheConfiguredUnitAtItsPosition) {
  InstallService();
  service().Register(AdPlacement("home"), {12.5f, 40});
  EXPECT_EQ(
      Calls("LevelPlayBannerAd("),
      Strings{R"(LevelPlayBannerAd("mrec-unit", "MEDIUM_RECTANGLE", {"x":12.5,"y":40.0}, "home", false, false))"});
  EXPECT_EQ(Calls("LoadAd("), Strings{R"(LoadAd("mrec-unit"))"}) << "no fetcher bound: loaded at once";
  // Register returns before the SDK has answered, so the state is still LoadStart; the answer
  // arrives with the frames stepped below.
  EXPECT_EQ(wrapper("home").State(), MrecLifeCycleState::LoadStart);
  EXPECT_EQ(wrapper("home").ApsSlotId, "mrec-slot");
  Step(2);
  EXPECT_EQ(wrapper("home").State(), MrecLifeCycleState::LoadSuccess);
  // The two events name different formats, mrec for the load and banner for its success, so each
  // json is checked for its own word.
  const Strings events = AdEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].starts_with("ad_load:") && events[0].find("\"mrec\"") != std::string::npos) << events[0];
  EXPECT_TRUE(events[1].starts_with("ad_load_succeeded:") && events[1].find("\"banner\"") != std::string::npos)
      << events[1];
}

TEST_F(MrecFixture, HideThenShowChangesOnlyTheStateAndNeverReloads) {
  InstallService();
  AdPlacement placement("home");
  service().Register(placement, {10, 20});
  Step(2);
  service().Hide(placement);
  EXPECT_EQ(wrapper("home").State(), MrecLifeCycleState::Hidden);
  service().Show(placement);
  // Showing after a hide leads to DisplayStart, not back to LoadSuccess. The one LoadAd counted
  // below is still that of Register.
  EXPECT_EQ(wrapper("home").State(), MrecLifeCycleState::DisplayStart);
  EXPECT_EQ(Calls("HideAd(").size(), 1u);
  EXPECT_EQ(Calls("ShowAd(").size(), 1u);
  EXPECT_EQ(Calls("LoadAd(").size(), 1u);
}

TEST_F(MrecFixture, ShowAndHideOfAnUnknownPlacementDoNothing) {
  InstallService();
  // With one placement registered, the lookup of shop has a wrapper it could wrongly fall back on.
  service().Register(AdPlacement("home"), {10, 20});
  service().Show(AdPlacement("shop"));
  service().Hide(AdPlacement("shop"));
  EXPECT_TRUE(Calls("ShowAd(").empty());
  EXPECT_TRUE(Calls("HideAd(").empty());
  EXPECT_EQ(service().Wrapper("shop"), nullptr);
}

TEST_F(MrecFixture, AFailedLoadIsTrackedWithTheBannerCountersAndNotRetried) {
  InstallService();
  Sdk::Ads::AdUnitScript unit;
  unit.adUnitId = "mrec-unit";
  unit.load.outcome = Sdk::Ads::LoadOutcome::Failed;
  Sdk::Ads::StandIn::Current().script().units.push_back(unit);
  service().Register(AdPlacement("home"), {10, 20});
  // A retry within these 120 frames would show up as a second LoadAd.
  Step(120);
  EXPECT_EQ(wrapper("home").State(), MrecLifeCycleState::LoadFailed);
  EXPECT_EQ(Calls("LoadAd(").size(), 1u);
  const Strings events = AdEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[1].starts_with("ad_load_failed:") && events[1].find("509") != std::string::npos) << events[1];
}

// ---- the Amazon bid ----

struct BidCase {
  const char* name;
  double answerAfter;  // seconds of real time; negative: never
  double loadAfter;    // when the load goes out, within one frame
};

void PrintTo(const BidCase& c, std::ostream* os) { *os << c.name; }

class BidWaitTest : public MrecFixture, public ::testing::WithParamInterface<BidCase> {};

TEST_P(BidWaitTest, TheLoadWaitsForTheBidAtMostFiveSecondsOfRealTime) {
  const BidCase& c = GetParam();
  InstallService(/*withFetcher=*/true);
  auto& aps = Sdk::Aps::StandIn::Current();
  // NoAnswer leaves the bid request pending, so the test itself decides when, or whether, it
  // fails.
  aps.script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  // Real time runs on while the game is paused.
  Engine::Time::SetTimeScale(0.0f);
  service().Register(AdPlacement("home"), {10, 20});
  ASSERT_EQ(aps.PendingCount("mrec-slot"), 1u);
  EXPECT_TRUE(Calls("LoadAd(").empty());
  const double asked = Engine::Time::realtimeSinceStartupAsDouble();
  const float dt = 0.1f;
  bool answered = false;
  // Ends at the first load or after 10 s, so a load that fails to go out breaks the bounds below
  // instead of looping forever.
  while (Calls("LoadAd(").empty() && Engine::Time::realtimeSinceStartupAsDouble() - asked < 10.0) {
    if (!answered && c.answerAfter >= 0 && Engine::Time::realtimeSinceStartupAsDouble() - asked >= c.answerAfter) {
      aps.Find("mrec-slot")->Fail("no bid");
      answered = true;
    }
    Step(1, dt);
  }
  const double waited = Engine::Time::realtimeSinceStartupAsDouble() - asked;
  EXPECT_GE(waited, c.loadAfter - 1e-6);
  // The margin is two frames of 0.1 s: the answered case must load between 1.0 and 1.2 s after the
  // request, the unanswered one between 5.0 and 5.2 s.
  EXPECT_LT(waited, c.loadAfter + 2 * dt + 1e-6);
  EXPECT_EQ(Calls("LoadAd(").size(), 1u) << "a failed bid lets the load go out all the same";
  Engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Bids, BidWaitTest,
                         ::testing::Values(BidCase{"AnswerAfterOneSecond", 1.0, 1.0},
                                           BidCase{"NeverAnswered", -1.0, 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MrecFixture, MovingWhileTheBidIsPendingSendsOneLoadForTheNewObjectOnly) {
  InstallService(/*withFetcher=*/true);
  Sdk::Aps::StandIn::Current().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  AdPlacement placement("home");
  service().Register(placement, {10, 20});
  service().Register(placement, {30, 40});
  // This runs past the five second limit of both waits, so a wait still alive for the destroyed
  // first object would have sent a second load by now.
  for (int i = 0; i < 400; ++i) Step(1, 0.02f);  // 8 s
  EXPECT_EQ(Calls("LoadAd(").size(), 1u);
  EXPECT_EQ(Calls("DestroyAd(").size(), 1u);
}

}  // namespace
