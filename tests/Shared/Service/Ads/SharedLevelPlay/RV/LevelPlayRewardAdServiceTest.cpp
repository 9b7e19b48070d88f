/*
 * Checks how a LevelPlayRewardAdService builds its ad units, loads and retries them, picks one to
 * show and settles the show. The fixture writes configuration, binds the service over a fake or
 * the real facade and initializes it; tests then script a unit's outcome, start the load loop and
 * step frames. Loop loads go out on frames divisible by 150 and are answered a frame later, so
 * StepToLoadPass followed by Step is the usual path to a loaded unit. Results are read from the
 * wrappers, the show operation, the recorded SDK calls and the posted notifications.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../../../Tracking/TrackingFixture.h"
#include "../FormatTestSupport.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Time.h"
#include "Platform/Sdk/Ads/StandIn.h"
#include "Platform/Sdk/Aps/StandIn.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Repository/Ads/MultipleRewardedAdsConfigRepository.h"
#include "Shared/Service/Ads/AdEvents.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Ads/Extensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/LevelPlayRewardAdService.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"

namespace {

namespace Ads = Shared::Service::Ads;
namespace RV = Shared::Service::Ads::SharedLevelPlay::RV;
using Ads::AdPlacement;
using Ads::RewardedAdOperation;
using RV::LevelPlayRewardAdService;
using RV::LevelPlayRewardAdWrapper;
using RV::LifeCycleState;
using Shared::Service::NotificationCenter::SharedNotificationCenter;
using Strings = std::vector<std::string>;
using ShowOp = std::shared_ptr<Shared::Core::Async::IAsyncOperation<RewardedAdOperation>>;

// One entry of the remote unit list. An empty placementName leaves the key out of the written
// JSON, while an empty apsId is still written as an empty string.
struct UnitEntry {
  std::string id;
  std::string apsId;
  std::optional<std::string> placementName;
};

class RewardFixture : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
    resources.Write("Config/Config.json", R"({"is_rewarded_id": {"android": "config-unit"}, )"
                                          R"("aps_rewarded_video": {"android": "config-slot"}})");
    // The load loop does nothing without a network, so tests start from a reachable one and change
    // it where the network is the point.
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
    for (const char* id : {"rewarded_started", "rewarded_completed"}) SharedNotificationCenter::Register(id, _recorder);
    // The event is static and the lambda captures this fixture, so the token is kept to
    // unsubscribe in TearDown before the fixture is destroyed.
    _completedToken = Ads::AdEvents::OnRewardedAdShowCompletedEvent().Subscribe([this] { ++completedEvents; });
  }
  void TearDown() override {
    for (const char* id : {"rewarded_started", "rewarded_completed"})
      SharedNotificationCenter::Unregister(id, _recorder);
    Ads::AdEvents::OnRewardedAdShowCompletedEvent().Unsubscribe(_completedToken);
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Ads::AdFlag::ResetForTests();
  }

  // The remote list when `units` is given (unlocked), else none (the app configuration's unit).
  void WriteRemoteUnits(const std::optional<std::vector<UnitEntry>>& units, bool unlocked = true) {
    // The list ends up inside a JSON string, the default_value below, so its quotes have to reach
    // the file with a backslash. The raw literals keep those backslashes: the entry a, sa, pa is
    // written as {\"id\":\"a\",\"aps_id\":\"sa\",\"placement_name\":\"pa\"}.
    std::string list;
    for (const UnitEntry& u : units.value_or(std::vector<UnitEntry>{})) {
      if (!list.empty()) list += ",";
      list += R"({\"id\":\")" + u.id + R"(\",\"aps_id\":\")" + u.apsId + R"(\")";
      if (u.placementName) list += R"(,\"placement_name\":\")" + *u.placementName + R"(\")";
      list += "}";
    }
    // No list and an empty list are different inputs: nullopt writes the text null, while an empty
    // vector writes an object whose ad_units is []. The first leads to the app configuration's
    // unit, the second, when unlocked, to no units at all.
    const std::string value =
        units ? R"({\"unlocked\":)" + std::string(unlocked ? "true" : "false") + R"(,\"ad_units\":[)" + list + "]}"
              : std::string("null");
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.Ads.MultipleRewardedAdsConfigRepository": )"
                    R"({"name": "multiple_rewarded_ads_config", "default_value": ")" +
                        value + R"("}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // The service over the fake facade (or the real one), with the bid fetcher when asked for.
  void InstallService(bool withFetcher = false, bool realFacade = false) {
    using namespace Shared::Core::IoC;
    using IInitializable = Shared::Core::Handler::Routine::Initializable::IInitializable;
    BindingTable t;
    // The real facade is bound as a type for the container to make. The fake is the fixture's own
    // instance, so a test can switch started and read asked on it while the service runs.
    if (realFacade)
      t.Row<Shared::Service::Ads::SharedLevelPlay::LevelPlayAdService, Ads::IAdService, IInitializable>(
          33, {ServiceAttribute()});
    else
      container->BindInstance<AdsTesting::StartedAdService, Ads::IAdService>(facade, "Test.StartedAdService");
    t.Row<LevelPlayRewardAdService, Ads::IRewardAd, IInitializable, Shared::Core::LifeCycle::IFrameUpdate,
          Shared::Core::LifeCycle::IApplicationPause>(34, {ServiceAttribute()});
    t.Row<Shared::Repository::Ads::MultipleRewardedAdsConfigRepository>(80, {RepositoryAttribute()});
    if (withFetcher)
      t.Row<RV::ApsRewardFetcher, Shared::Core::Handler::Async::IAsyncHandler<std::string>, RV::IApsRewardFetcher>(
          140, {ComponentAttribute()});
    Install(std::move(t));
    // The units are created during Initialize, so a remote list has to be written before this
    // method is called.
    service().Initialize();
  }

  LevelPlayRewardAdService& service() { return *container->Resolve<LevelPlayRewardAdService>(); }
  // Units keep the order of their list, and at() throws for an index with no unit.
  LevelPlayRewardAdWrapper& wrapper(std::size_t i) { return *service().Wrappers().at(i); }
  Sdk::Ads::StandIn& levelPlay() { return Sdk::Ads::StandIn::Current(); }
  Sdk::Ads::AdUnitScript& Script(const std::string& unit) { return AdsTesting::UnitScript(unit); }
  long Calls(const std::string& prefix) { return AdsTesting::CallCount(prefix); }
  // Steps up to and through the next frame whose count is a multiple of 150.
  void StepToLoadPass(float dt = 1.0f / 60.0f) {
    // The step comes before the test, so a call made on a pass frame goes on to the next one: from
    // frame 149 it takes one step, from frame 150 it takes 150.
    do Step(1, dt);
    while (Engine::Time::frameCount() % LevelPlayRewardAdService::LoadFrameInterval != 0);
  }
  // Starts the loop and lets every unit load once.
  void LoadAll() {
    service().StartLoadLoop();
    // The pass sends the loads; the extra frame after it lets the SDK answer them.
    StepToLoadPass();
    Step();
  }

  std::shared_ptr<AdsTesting::StartedAdService> facade = std::make_shared<AdsTesting::StartedAdService>();
  // Notification ids in the order they were posted. The suffix "+params" marks one that came with
  // parameters, so an expected bare id also checks that none were passed.
  Strings posted;
  // Counts the completed event, which is raised once per settled show, whether the show succeeded
  // or failed.
  int completedEvents = 0;

 private:
  // Held as a member because Unregister has to be given the same callback that Register got.
  SharedNotificationCenter::Callback _recorder = SharedNotificationCenter::MakeCallback(
      [this](const std::string& id, const SharedNotificationCenter::Parameters* p) {
        posted.push_back(id + (p ? "+params" : ""));
      });
  Engine::EventToken _completedToken{};
};

// ---- units ----

struct UnitsCase {
  const char* name;
  std::optional<std::vector<UnitEntry>> remote;
  bool unlocked;
  Strings units;  // "id:unit:slot:placement"
};

void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }

class UnitsTest : public RewardFixture, public ::testing::WithParamInterface<UnitsCase> {};

TEST_P(UnitsTest, UnitsComeFromTheUnlockedRemoteListElseFromTheAppConfiguration) {
  const UnitsCase& c = GetParam();
  WriteRemoteUnits(c.remote, c.unlocked);
  InstallService();
  Strings units;
  for (const auto& w : service().Wrappers()) {
    // A missing slot and an empty one both print as nothing, while a missing placement prints as a
    // dash: the second unit b without either reads "1:b::-".
    units.push_back(w->Id + ":" + w->AdUnitId + ":" + w->ApsSlotId.value_or("") + ":" + w->PlacementName.value_or("-"));
    EXPECT_EQ(w->LifeCycleState(), LifeCycleState::Created) << "made with its SDK object at once";
  }
  EXPECT_EQ(units, c.units);
  if (!c.units.empty()) return;
  // No unit at all: every show fails as when nothing is loaded.
  LoadAll();
  auto op = service().Show(AdPlacement("game_end"));
  EXPECT_TRUE(op->IsComplete() && !op->IsSuccess());
  EXPECT_EQ(op->FailReason(), "bestOne == null");
}

// A missing or locked list falls back to the configured unit. An unlocked empty list does not: it
// counts as the source and leaves the service with no units.
INSTANTIATE_TEST_SUITE_P(
    Sources, UnitsTest,
    ::testing::Values(
        UnitsCase{"NoRemoteList", std::nullopt, true, {"0:config-unit:config-slot:-"}},
        UnitsCase{"LockedList", std::vector<UnitEntry>{{"a", "sa", "pa"}}, false, {"0:config-unit:config-slot:-"}},
        UnitsCase{"UnlockedList",
                  std::vector<UnitEntry>{{"a", "sa", "pa"}, {"b", "", std::nullopt}},
                  true,
                  {"0:a:sa:pa", "1:b::-"}},
        UnitsCase{"UnlockedEmptyList", std::vector<UnitEntry>{}, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the best pick ----

struct PickCase {
  const char* name;
  // Per unit: revenue, whether the load carries an info, whether the SDK reports it ready.
  std::vector<std::tuple<std::optional<double>, bool, bool>> units;
  // Id of the unit expected to be shown; units are named u0, u1 and so on by their position in the
  // case.
  const char* shown;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class BestPickTest : public RewardFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(BestPickTest, ShowsTheReadyUnitWithTheHighestRevenueEarliestOnTies) {
  const PickCase& c = GetParam();
  std::vector<UnitEntry> entries;
  // The position in this list is also the tie-break, since the earliest of equal units wins.
  for (std::size_t i = 0; i < c.units.size(); ++i) entries.push_back({"u" + std::to_string(i), "", std::nullopt});
  WriteRemoteUnits(entries);
  InstallService();
  for (std::size_t i = 0; i < c.units.size(); ++i) {
    auto& script = Script("u" + std::to_string(i));
    script.load.revenue = std::get<0>(c.units[i]);
    script.load.outcome =
        std::get<1>(c.units[i]) ? Sdk::Ads::LoadOutcome::Loaded : Sdk::Ads::LoadOutcome::LoadedWithoutInfo;
    script.ready = std::get<2>(c.units[i]);
  }
  LoadAll();
  auto op = service().Show(AdPlacement("game_end"));
  // No frame has passed since the show call, so the operation is still open and just the choice of
  // unit can be checked.
  EXPECT_FALSE(op->IsComplete());
  EXPECT_EQ(Calls("ShowAd("), 1);
  // The closing quote is part of the prefix, so that u1 would not also match a unit named u10.
  EXPECT_EQ(Calls(std::string("ShowAd(\"") + c.shown + "\""), 1);
}

// A missing revenue counts as zero and does not rule a unit out: u0 without revenue beats u1 at
// 0.7 because u1 is not ready, and it ties with a revenue of 0.0. A load without info does rule a
// unit out, even at 0.9 and reported ready.
INSTANTIATE_TEST_SUITE_P(
    Revenues, BestPickTest,
    ::testing::Values(PickCase{"EqualKeepsTheFirst", {{0.5, true, true}, {0.5, true, true}}, "u0"},
                      PickCase{"HigherLaterWins", {{0.5, true, true}, {0.7, true, true}}, "u1"},
                      PickCase{"NoRevenueIsZeroAndEligible", {{std::nullopt, true, true}, {0.7, true, false}}, "u0"},
                      PickCase{
                          "ZeroAgainstNoRevenueKeepsTheFirst", {{0.0, true, true}, {std::nullopt, true, true}}, "u0"},
                      PickCase{"NotReadySkipped", {{0.9, true, false}, {0.1, true, true}}, "u1"},
                      PickCase{"WithoutInfoSkipped", {{0.9, false, true}, {0.1, true, true}}, "u1"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the load loop ----

TEST_F(RewardFixture, LoadFailuresBackOffExponentiallyOnTheScaledClockAndASuccessResets) {
  InstallService();
  Script("config-unit").load.outcome = Sdk::Ads::LoadOutcome::Failed;
  service().StartLoadLoop();
  const float dt = 0.1f;
  // The delay is 2 to the power of the retry count, and the count stops at 6: the first failure
  // gives 2 s, the sixth 64 s, and the seventh and eighth stay at 64 s.
  for (float expected : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f, 64.0f}) {
    const int before = wrapper(0).RetryCount();
    const long loads = Calls("LoadAd(");
    // Steps until the loop sends the next load. The bound of 20000 frames at 0.1 s is 2000 s, far
    // beyond the longest delay, so a loop that stops loading fails the assertions below instead of
    // hanging.
    for (int i = 0; i < 20000 && Calls("LoadAd(") == loads; ++i) Step(1, dt);
    Step(1, dt);  // the failure answers on the next frame
    ASSERT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadFailed);
    EXPECT_EQ(wrapper(0).RetryCount(), std::min(before + 1, 6));
    // Read on the very frame of the failure, before the clock moves on, so the difference is the
    // whole delay.
    EXPECT_NEAR(wrapper(0).NextRetryTimestamp() - Engine::Time::time(), expected, 1e-3) << "failure " << before + 1;
    EXPECT_FALSE(wrapper(0).CouldCreate());
  }
  Script("config-unit").load.outcome = Sdk::Ads::LoadOutcome::Loaded;
  const long loads = Calls("LoadAd(");
  for (int i = 0; i < 20000 && Calls("LoadAd(") == loads; ++i) Step(1, dt);
  Step(1, dt);
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSucceeded);
  EXPECT_EQ(wrapper(0).RetryCount(), 0);

  // After a success the next failure waits 2 s again.
  levelPlay().script().units.clear();
  Script("config-unit").load.outcome = Sdk::Ads::LoadOutcome::Failed;
  wrapper(0).CachedAdInfo.reset();  // dropped info: the next pass rebuilds and reloads
  // One pass both rebuilds the ad object and sends its load, so a single further frame brings the
  // failure.
  StepToLoadPass(dt);
  Step(1, dt);
  EXPECT_NEAR(wrapper(0).NextRetryTimestamp() - Engine::Time::time(), 2.0f, 1e-3);
}

TEST_F(RewardFixture, TheLoopActsOnlyOnEvery150thFrameWithTheSdkStartedAndTheNetworkUp) {
  struct Case {
    bool started;
    Engine::NetworkReachability network;
    bool loads;
  };
  const Case cases[] = {
      {true, Engine::NetworkReachability::ViaLocalAreaNetwork, true},
      {true, Engine::NetworkReachability::ViaCarrierData, true},
      {false, Engine::NetworkReachability::ViaLocalAreaNetwork, false},
      {true, Engine::NetworkReachability::NotReachable, false},
  };
  InstallService();
  service().StartLoadLoop();
  for (const Case& c : cases) {
    // The cases share one service and one running loop, so each sets both conditions anew.
    facade->started = c.started;
    Engine::Device::SetInternetReachability(c.network);
    // A loaded unit would give the pass nothing to do; destroying it makes each case start with a
    // unit that needs a load.
    wrapper(0).DestroyAd();
    const long loads = Calls("LoadAd(");
    // The facade counts how often it is asked whether the SDK has started. The loop below stops
    // one frame short of a pass, at 149 for example, and the count must not have moved by then;
    // the pass itself asks exactly once, even when it then loads nothing.
    const int asked = facade->asked;
    while ((Engine::Time::frameCount() + 1) % 150 != 0) Step();
    EXPECT_EQ(Calls("LoadAd("), loads) << "nothing between the passes";
    EXPECT_EQ(facade->asked, asked) << "the frame count is tested first";
    Step();
    EXPECT_EQ(facade->asked, asked + 1);
    EXPECT_EQ(Calls("LoadAd(") - loads, c.loads ? 1 : 0);
  }
}

TEST_F(RewardFixture, ARetryDueWhileTheTimeScaleIsZeroDoesNotComeDue) {
  InstallService();
  Script("config-unit").load.outcome = Sdk::Ads::LoadOutcome::Failed;
  service().StartLoadLoop();
  StepToLoadPass();
  Step();
  ASSERT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadFailed);
  // A retry first builds a new ad object, so the number of constructor calls tells whether one
  // came due.
  const long made = Calls("LevelPlayRewardedAd(");
  Engine::Time::SetTimeScale(0.0f);
  for (int pass = 0; pass < 4; ++pass) StepToLoadPass(0.5f);  // 300 s of real time
  EXPECT_EQ(Calls("LevelPlayRewardedAd("), made);
  Engine::Time::SetTimeScale(1.0f);
  // At 60 frames per second the 150 frames to this pass add 2.5 s to the scaled clock, more than
  // the 2 s delay of a first failure, so the very first pass after the pause may retry.
  StepToLoadPass();
  EXPECT_EQ(Calls("LevelPlayRewardedAd("), made + 1) << "rebuilt once the scaled clock has moved on";
}

TEST_F(RewardFixture, ABidThatNeverAnswersHoldsTheLoadFiveSecondsOfRealTimeAtMost) {
  WriteRemoteUnits(std::vector<UnitEntry>{{"u0", "slot-0", std::nullopt}});
  InstallService(/*withFetcher=*/true);
  Sdk::Aps::StandIn::Current().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  service().StartLoadLoop();
  StepToLoadPass();
  // The pass has asked for the bid and is holding the load back for it.
  ASSERT_EQ(Sdk::Aps::StandIn::Current().PendingCount("slot-0"), 1u);
  ASSERT_EQ(Calls("LoadAd("), 0);
  const double asked = Engine::Time::realtimeSinceStartupAsDouble();
  const float dt = 0.1f;
  while (Calls("LoadAd(") == 0 && Engine::Time::realtimeSinceStartupAsDouble() - asked < 10.0) Step(1, dt);
  const double waited = Engine::Time::realtimeSinceStartupAsDouble() - asked;
  EXPECT_GE(waited, 5.0 - 1e-6);
  // With frames of 0.1 s the load must go out between 5.0 and 5.1 s after the request.
  EXPECT_LT(waited, 5.0 + dt + 1e-6) << "the first frame after the deadline";
  // The bid answering at 7 s changes nothing.
  while (Engine::Time::realtimeSinceStartupAsDouble() - asked < 7.0) Step(1, dt);
  // The wait has already ended by its deadline, so this late answer must not send a second load or
  // disturb the loaded state.
  Sdk::Aps::StandIn::Current().Find("slot-0")->Succeed({});
  Step(3);
  EXPECT_EQ(Calls("LoadAd("), 1);
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSucceeded);
}

TEST_F(RewardFixture, DestroyingAUnitStopsItsBidWait) {
  WriteRemoteUnits(std::vector<UnitEntry>{{"u0", "slot-0", std::nullopt}});
  InstallService(/*withFetcher=*/true);
  Sdk::Aps::StandIn::Current().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  service().StartLoadLoop();
  StepToLoadPass();
  wrapper(0).DestroyAd();
  // The bid request itself is still there after the destroy and can be answered; what must be gone
  // is the wait that would have turned the answer into a load.
  Sdk::Aps::StandIn::Current().Find("slot-0")->Succeed({});
  Step(10);
  EXPECT_EQ(Calls("LoadAd("), 0) << "no load for a destroyed unit";
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::Destroyed);
}

// ---- shows ----

TEST_F(RewardFixture, APendingShowIsReturnedForAnyPlacement) {
  InstallService();
  LoadAll();
  ShowOp first = service().Show(AdPlacement("game_end"));
  ASSERT_FALSE(first->IsComplete());
  // While a show is open a second call starts nothing new: it hands back the same operation, which
  // keeps the placement of the first call.
  EXPECT_EQ(service().Show(AdPlacement("booster")), first);
  EXPECT_EQ(first->Data().Placement(), "game_end");
}

TEST_F(RewardFixture, NoReadyUnitFailsWithTheTextForTheNetworkState) {
  struct Case {
    Engine::NetworkReachability network;
    const char* message;
  };
  const Case cases[] = {{Engine::NetworkReachability::ViaLocalAreaNetwork, "No Video Ads!"},
                        {Engine::NetworkReachability::NotReachable, "No Internet Connection!"}};
  // The loop is not started, so the unit exists but has nothing loaded. The fail reason is the
  // same in both cases; just the text for the player follows the network.
  InstallService();
  for (const Case& c : cases) {
    Engine::Device::SetInternetReachability(c.network);
    ShowOp op = service().Show(AdPlacement("booster"));
    EXPECT_TRUE(op->IsComplete() && !op->IsSuccess());
    EXPECT_EQ(op->FailReason(), "bestOne == null");
    EXPECT_EQ(op->Data().Placement(), "booster");
    EXPECT_EQ(op->Data().LocalizedErrorMessage, c.message);
  }
  // A show that finds no unit is not kept as the current operation, which is why the second case
  // above got an operation of its own.
  EXPECT_EQ(service().Data()->ShowOperation, nullptr);
}

TEST_F(RewardFixture, ACappedUnitFailsWithoutAMessageAndStillEndsItsShowState) {
  WriteRemoteUnits(std::vector<UnitEntry>{{"u0", "", "capped_place"}});
  InstallService();
  levelPlay().script().cappedPlacements = {"capped_place"};
  LoadAll();
  ShowOp op = service().Show(AdPlacement("halftime"));
  EXPECT_TRUE(op->IsComplete() && !op->IsSuccess());
  // The cap is looked up under the unit's own placement from the remote list, not under halftime,
  // the name the caller passed.
  EXPECT_EQ(op->FailReason(), "IsPlacementCapped(capped_place)");
  EXPECT_EQ(op->Data().LocalizedErrorMessage, std::nullopt);
  EXPECT_EQ(Calls("ShowAd("), 0);
  Step();
  // The show was refused before the SDK was called, so no start was posted, yet the next frame of
  // the loop still posts the completion and clears the kept operation.
  EXPECT_EQ(posted, Strings{"rewarded_completed"});
  EXPECT_EQ(service().Data()->ShowOperation, nullptr);
  EXPECT_NE(service().Show(AdPlacement("halftime")), op) << "the next show is a new one";
}

TEST_F(RewardFixture, AShowBeforeTheLoopStartsIsKeptUntilTheLoopRuns) {
  InstallService();
  wrapper(0).LoadAd();  // loaded by hand: the loop is not running
  Step();
  ASSERT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSucceeded);
  ShowOp op = service().Show(AdPlacement("game_end"));
  // The show settles through the SDK's answers without the loop. Clearing the operation is the
  // loop's work, so a finished one stays in place here and is handed to the next caller.
  Step(10);
  ASSERT_TRUE(op->IsComplete() && op->IsSuccess());
  EXPECT_EQ(service().Show(AdPlacement("booster")), op) << "kept while the show state does not run";
  EXPECT_EQ(service().Data()->ShowOperation, op);

  service().StartLoadLoop();
  Step();
  EXPECT_EQ(service().Data()->ShowOperation, nullptr) << "the first frame of the loop ends the show";
  EXPECT_EQ(posted, (Strings{"rewarded_started", "rewarded_completed"}));
  EXPECT_NE(service().Show(AdPlacement("booster")), op);
}

TEST_F(RewardFixture, AShowBeforeInitializeFailsAtOnce) {
  WriteRemoteUnits(std::nullopt);
  using namespace Shared::Core::IoC;
  // The binding is spelled out because InstallService would call Initialize, and this test needs
  // the time before that call.
  container->BindInstance<AdsTesting::StartedAdService, Ads::IAdService>(facade, "Test.StartedAdService");
  BindingTable t;
  t.Row<LevelPlayRewardAdService, Ads::IRewardAd>(34, {ServiceAttribute(false)});
  Install(std::move(t));
  ShowOp op = service().Show(AdPlacement("game_end"));
  EXPECT_TRUE(op->IsComplete() && !op->IsSuccess());
  EXPECT_EQ(op->FailReason(), "!IsInitialized");
  // Starting the loop before Initialize is allowed and is remembered; no second start follows
  // below.
  service().StartLoadLoop();
  Step();  // no state data: the frame does nothing
  service().Initialize();
  StepToLoadPass();
  EXPECT_EQ(Calls("LoadAd("), 1) << "the loop started early runs once the units exist";
}

// ---- settling a show ----

TEST_F(RewardFixture, TheCloseSettlesTheShowTwoFramesLater) {
  struct Case {
    const char* name;
    int rewardedFrames;  // after the show call; -1: never
    bool success;
  };
  // The ad closes one frame after the show call; the settle runs two frames after that.
  const Case cases[] = {{"RewardBeforeClose", 1, true},
                        {"RewardAfterCloseWithinTwoFrames", 2, true},
                        {"RewardTooLate", 5, false},
                        {"NoReward", -1, false}};
  InstallService();
  Script("config-unit").show = {Sdk::Ads::ShowOutcome::Completed, 1, 0, 1};
  service().StartLoadLoop();
  for (const Case& c : cases) {
    StepToLoadPass();
    Step();
    ASSERT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSucceeded) << c.name;
    Script("config-unit").show.rewardedFrames = c.rewardedFrames;
    const int completed = completedEvents;
    ShowOp op = service().Show(AdPlacement("game_end"));
    // Frame 2 after the show call, one short of the settle, so the operation must still be open.
    Step(2);
    EXPECT_FALSE(op->IsComplete()) << c.name;
    Step();
    ASSERT_TRUE(op->IsComplete()) << c.name;
    EXPECT_EQ(op->IsSuccess(), c.success) << c.name;
    EXPECT_TRUE(op->Data().IsClosed) << c.name;
    if (!c.success) {
      EXPECT_EQ(op->FailReason(), "!_showOperation.Data.IsRewarded") << c.name;
    }
    EXPECT_EQ(wrapper(0).LifeCycleState(), c.success ? LifeCycleState::ShowSucceeded : LifeCycleState::ShowFailed);
    EXPECT_EQ(completedEvents, completed + 1) << c.name;
    // Lets the late reward of frame 5 arrive before the next case starts, so it cannot be taken
    // for that case's reward.
    Step(5);
  }
}

TEST_F(RewardFixture, AResumeWithoutACloseSettlesAfterOneSecondOfRealTime) {
  struct Case {
    int rewardedFrames;
    bool closeAfterHalfASecond;
    bool success;
    // Tells which path settled a failed show: the resume watchdog and the close give different
    // reasons. Null for a success, which has none to compare.
    const char* reason;
  };
  const Case cases[] = {{1, false, true, nullptr},
                        {-1, false, false, "Ad closed by _HandleOnApplicationResumed"},
                        {-1, true, false, "!_showOperation.Data.IsRewarded"}};
  InstallService();
  // With this script the ad does not close by itself, so the show can end just through the resume
  // below or through RaiseClosed.
  Script("config-unit").show = {Sdk::Ads::ShowOutcome::Completed, 1, 1, -1};
  service().StartLoadLoop();
  for (const Case& c : cases) {
    StepToLoadPass();
    Step();
    Script("config-unit").show.rewardedFrames = c.rewardedFrames;
    ShowOp op = service().Show(AdPlacement("game_end"));
    // The ad is on screen and, in the rewarded case, the reward has arrived before the app is
    // paused and resumed.
    Step(2);
    Engine::Time::SetTimeScale(0.0f);  // the watchdog runs on real time
    service().OnAppPause(true);
    service().OnAppPause(false);
    const int completed = completedEvents;
    // Nine frames of 0.1 s reach 0.9 s, just short of the one second limit; the tenth reaches it.
    Step(9, 0.1f);
    EXPECT_FALSE(op->IsComplete());
    if (c.closeAfterHalfASecond) {
      // Raised at 0.9 s, so the settle two frames later falls at 1.1 s, after the watchdog's
      // limit. The expected reason is still that of the close, which shows that a close takes over
      // from a waiting watchdog.
      levelPlay().RaiseClosed("config-unit");
      Step(2, 0.1f);
    } else {
      Step(1, 0.1f);
    }
    ASSERT_TRUE(op->IsComplete());
    EXPECT_EQ(op->IsSuccess(), c.success);
    EXPECT_TRUE(op->Data().IsClosed);
    if (c.reason) {
      EXPECT_EQ(op->FailReason(), c.reason);
    }
    // Two more seconds would give a leftover watchdog or close the time to settle the show again
    // and raise the event twice.
    Step(20, 0.1f);
    EXPECT_EQ(completedEvents, completed + 1) << "settled once";
    Engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(RewardFixture, ADisplayFailureFailsTheShowWithTheCodeAndThePlayersText) {
  InstallService();
  Script("config-unit").show.outcome = Sdk::Ads::ShowOutcome::DisplayFailed;
  Script("config-unit").show.errorCode = 1022;
  LoadAll();
  ShowOp op = service().Show(AdPlacement("game_end"));
  Step(2);
  ASSERT_TRUE(op->IsComplete());
  // The reason is the bare error code as text, while the player gets the same message as when no
  // ad is loaded.
  EXPECT_EQ(op->FailReason(), "1022");
  EXPECT_EQ(op->Data().LocalizedErrorMessage, "No Video Ads!");
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::ShowFailed);
  EXPECT_EQ(completedEvents, 1);
}

// ---- a whole show on the stand-in ----

TEST_F(RewardFixture, AWholeRewardedShowOverTheStartedSdk) {
  WriteRemoteUnits(std::nullopt);
  InstallService(/*withFetcher=*/false, /*realFacade=*/true);
  Ads::IAdService& ads = *container->Resolve<Ads::IAdService>();
  EXPECT_EQ(&ads.RewardAd(), static_cast<Ads::IRewardAd*>(&service())) << "the facade hands out this service";
  // With the real facade the SDK counts as started after this call; until then the load loop would
  // pass without loading.
  ads.Initialize();
  service().StartLoadLoop();
  StepToLoadPass();
  Step();
  ASSERT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSucceeded);
  ShowOp op = service().Show(AdPlacement("game_end"));
  // Posted inside the show call itself, before a frame has passed.
  EXPECT_EQ(posted, Strings{"rewarded_started"});
  for (int i = 0; i < 10 && !op->IsComplete(); ++i) Step();
  ASSERT_TRUE(op->IsComplete());
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_TRUE(op->Data().IsRewarded);
  EXPECT_TRUE(op->Data().IsClosed);
  // The completion notice is posted by the loop on the frame after the operation completes, hence
  // one more step.
  Step();
  EXPECT_EQ(posted, (Strings{"rewarded_started", "rewarded_completed"}));
  Strings names;
  for (const auto& e : TrackingTest::SentEvents())
    if (e.name.starts_with("ad_")) names.push_back(e.name);
  EXPECT_EQ(names, (Strings{"ad_load", "ad_load_succeeded", "ad_ready", "ad_show_succeeded", "ad_impression",
                            "ad_rewarded", "ad_closed"}));
  // No call asks for a new load here: the running loop finds the used unit on its next pass and
  // loads it again.
  StepToLoadPass();
  Step();
  EXPECT_EQ(wrapper(0).LifeCycleState(), LifeCycleState::LoadSucceeded) << "loaded again after the show";
}

TEST_F(RewardFixture, TheRevenueMapNamesEachUnitsRevenueOrNull) {
  WriteRemoteUnits(std::vector<UnitEntry>{{"u0", "", std::nullopt}, {"u1", "", std::nullopt}});
  InstallService();
  Script("u0").load.revenue = 0.25;
  Script("u1").load.outcome = Sdk::Ads::LoadOutcome::Failed;
  LoadAll();
  const auto map = Ads::Extensions::ToRevenueMap(service().Wrappers());
  ASSERT_EQ(map.size(), 2u);
  // The keys are the wrapper ids, which are positions in the list, not the unit names u0 and u1. A
  // unit whose load failed keeps its entry, with the text null as its value.
  EXPECT_EQ(map.find("0")->second, "0.25");
  EXPECT_EQ(map.find("1")->second, "null");
}

}  // namespace
