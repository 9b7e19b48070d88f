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
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Repository/Ads/MultipleBannerAdsConfigRepository.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/ApsBannerFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/Extensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/LevelPlayBannerAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdService.h"
#include "Shared/Service/Ads/Validator/IBannerValidator.h"

namespace {

namespace Ads = Shared::Service::Ads;
namespace Banner = Shared::Service::Ads::SharedLevelPlay::Banner;
using Banner::LevelPlayBannerAdService;
using Banner::LevelPlayBannerWrapper;
using Banner::LifeCycleState;
using Strings = std::vector<std::string>;

// The banner rules, reduced to one answer the test sets.
class FakeBannerRule final : public Ads::Validator::IBannerValidator {
 public:
  static constexpr std::string_view kFullName = "Test.FakeBannerRule";
  // The container creates the rule, so tests set its answer through this static flag. It outlives
  // a test, which is why SetUp turns it back to true.
  static bool& Pass() {
    static bool pass = true;
    return pass;
  }
  bool Validate() override { return Pass(); }
};

// Describes one unit of the remote record, together with the revenue its scripted load reports.
// Without a revenue the script keeps its own value.
struct UnitEntry {
  std::string id;
  std::string apsPhone;
  std::optional<double> revenue;
};

class BannerFixture : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    FakeBannerRule::Pass() = true;
    // This unit and slot are what the service uses when the remote record is absent or locked.
    resources.Write("Config/Config.json", R"({"is_banner_id": {"android": "config-unit"}, )"
                                          R"("aps_banner_320x50": {"android": "config-slot"}})");
    // Reachability is engine-wide, and the retry test changes it, so each test starts online.
    Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  void TearDown() override {
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  }

  // The remote banner record: "null" for none, else the units with the lock and refresh rate.
  void WriteRecord(const std::optional<std::vector<UnitEntry>>& units, bool unlocked = true, int refreshRate = 30) {
    std::string list;
    for (const UnitEntry& u : units.value_or(std::vector<UnitEntry>{})) {
      if (!list.empty()) list += ",";
      // The record is JSON held inside a JSON string, so its quotes are written already escaped:
      // unit a starts as {\"id\":\"a\" in the file.
      list += R"({\"id\":\")" + u.id + R"(\",\"aps_id_phone\":\")" + u.apsPhone + R"(\",\"aps_id_tablet\":\"\"})";
      // The revenue is not part of the record; it goes to the SDK script, which reports it once
      // the unit has loaded.
      if (u.revenue) Script(u.id).load.revenue = u.revenue;
    }
    // No units at all writes the text null, while an empty list writes a record with an empty
    // ad_units array. The service treats the two differently: the first gives the single banner,
    // the second a rotation without banners.
    const std::string value = units ? R"({\"unlocked\":)" + std::string(unlocked ? "true" : "false") +
                                          R"(,\"refresh_rate\":)" + std::to_string(refreshRate) + R"(,\"ad_units\":[)" +
                                          list + "]}"
                                    : std::string("null");
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.Ads.MultipleBannerAdsConfigRepository": )"
                    R"({"name": "multiple_banner_ads_config", "default_value": ")" +
                        value + R"("}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // The service over the fake facade and rule, with the bid fetcher when asked for.
  void InstallService(bool withFetcher = false, bool initialize = true, bool realFacade = false) {
    using namespace Shared::Core::IoC;
    using IInitializable = Shared::Core::Handler::Routine::Initializable::IInitializable;
    BindingTable t;
    // With the real facade, a test starts the SDK through IAdService::Initialize. With the fake
    // one, the started flag of the facade member decides.
    if (realFacade)
      t.Row<Shared::Service::Ads::SharedLevelPlay::LevelPlayAdService, Ads::IAdService, IInitializable>(
          33, {ServiceAttribute()});
    else
      container->BindInstance<AdsTesting::StartedAdService, Ads::IAdService>(facade, "Test.StartedAdService");
    t.Row<LevelPlayBannerAdService, Ads::IBannerAd, IInitializable, Shared::Core::LifeCycle::IFrameUpdate>(
        37, {ServiceAttribute()});
    t.Row<Shared::Repository::Ads::MultipleBannerAdsConfigRepository>(106, {RepositoryAttribute()});
    t.Row<FakeBannerRule, Ads::Validator::IBannerValidator, Shared::Core::Validator::IValidator<>>(
        115, {ComponentAttribute()});
    // Without this row there is no bid fetcher, and the load goes out without waiting for a bid.
    if (withFetcher)
      t.Row<Banner::ApsBannerFetcher, Banner::IApsBannerFetcher,
            Shared::Core::Handler::Async::IAsyncHandler<Shared::Entity::Ads::ApsBannerConfig>>(140,
                                                                                               {ComponentAttribute()});
    Install(std::move(t));
    // Left out when a test needs the time before initialization, during which DestroyBanner has no
    // effect.
    if (initialize) service().Initialize();
  }

  LevelPlayBannerAdService& service() { return *container->Resolve<LevelPlayBannerAdService>(); }
  LevelPlayBannerWrapper& wrapper(std::size_t i) { return *service().Wrappers().at(i); }
  Sdk::Ads::StandIn& levelPlay() { return Sdk::Ads::StandIn::Current(); }
  Sdk::Aps::StandIn& aps() { return Sdk::Aps::StandIn::Current(); }
  Sdk::Ads::AdUnitScript& Script(const std::string& unit) { return AdsTesting::UnitScript(unit); }
  long Calls(const std::string& prefix) { return AdsTesting::CallCount(prefix); }
  // Gives the names of the sent events in sending order. The default prefix keeps the ad events
  // and drops other tracking.
  Strings Events(const std::string& prefix = "ad_") {
    Strings names;
    for (const auto& e : TrackingTest::SentEvents())
      if (e.name.starts_with(prefix)) names.push_back(e.name);
    return names;
  }
  const TrackingTest::Seen* LastEvent(const std::string& name) {
    const auto& sent = TrackingTest::SentEvents();
    // Searches from the newest event, so a test that causes the same event several times gets the
    // latest. The result is null when none was sent, and it points into the sent list, so read it
    // before more events are sent.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  // Steps up to and through the next frame whose count is a multiple of 90.
  void StepToPass(float dt = 1.0f / 60.0f) {
    // At least one frame runs, so a call made on a pass moves on to the next one: with an interval
    // of 90, both frame 90 and frame 91 lead to frame 180.
    do Step(1, dt);
    while (Engine::Time::frameCount() % LevelPlayBannerAdService::FindFrameInterval != 0);
  }
  // An idle state machine has no current state at all; the other two checks compare against the
  // state objects held in Data().
  bool Idle() { return service().Data().CurrentState() == nullptr; }
  bool Finding() { return service().Data().CurrentState() == service().Data().FindState; }
  bool Monitoring() { return service().Data().CurrentState() == service().Data().MonitorDisplayedAdState; }

  // Counts as started unless a test sets its flag to false, which holds back a load that was
  // already asked for.
  std::shared_ptr<AdsTesting::StartedAdService> facade = std::make_shared<AdsTesting::StartedAdService>();
};

// ---- when a load starts ----

TEST_F(BannerFixture, ALoadRefusedByTheRulesLeavesNothingAndALaterOneStarts) {
  WriteRecord(std::nullopt);
  InstallService();
  FakeBannerRule::Pass() = false;
  service().LoadBanner();
  Step(3);
  // A refused load leaves no operation behind; otherwise the next LoadBanner would be taken for a
  // second one and ignored.
  EXPECT_EQ(service().LoadOperation(), nullptr);
  EXPECT_TRUE(service().Wrappers().empty());
  EXPECT_EQ(Calls("LevelPlayBannerAd("), 0);

  FakeBannerRule::Pass() = true;
  service().LoadBanner();
  EXPECT_NE(service().LoadOperation(), nullptr) << "the routine's first step runs within the call";
  EXPECT_EQ(Calls("LevelPlayBannerAd(\"config-unit\""), 1);
}

TEST_F(BannerFixture, ASecondLoadDoesNothingUntilTheBannerIsDestroyed) {
  WriteRecord(std::nullopt);
  InstallService();
  service().LoadBanner();
  Step(3);
  // The banner from the first call still exists, so this one neither builds nor loads anything, as
  // the counts of one show.
  service().LoadBanner();
  Step(3);
  EXPECT_EQ(Calls("LevelPlayBannerAd("), 1);
  EXPECT_EQ(Calls("LoadAd("), 1);

  // Destroying clears the list and the load operation together, and that is what lets the next
  // LoadBanner build a new banner.
  service().DestroyBanner();
  EXPECT_EQ(Calls("DestroyAd(\"config-unit\")"), 1);
  EXPECT_TRUE(service().Wrappers().empty());
  EXPECT_EQ(service().LoadOperation(), nullptr);
  service().LoadBanner();
  Step(3);
  EXPECT_EQ(Calls("LevelPlayBannerAd("), 2);
  EXPECT_EQ(service().Wrappers().size(), 1u);
}

TEST_F(BannerFixture, ADestroyBeforeInitializeDoesNothing) {
  WriteRecord(std::nullopt);
  InstallService(/*withFetcher=*/false, /*initialize=*/false);
  ASSERT_FALSE(service().IsInitialized());
  // Before initialization this must reach neither the SDK nor the service's own state, because the
  // load after Initialize still has to build its banner.
  service().DestroyBanner();
  Step();
  EXPECT_TRUE(levelPlay().calls().empty());
  service().Initialize();
  service().LoadBanner();
  Step();
  EXPECT_EQ(Calls("LevelPlayBannerAd("), 1);
}

// A no-ads purchase while the load still waits for the SDK: the banner must not come up later,
// and a later load builds one set of banners, not two.
TEST_F(BannerFixture, ADestroyWhileTheLoadWaitsForTheSdkEndsTheLoad) {
  WriteRecord(std::nullopt);
  InstallService();
  // Has to be set before LoadBanner, whose routine takes its first step within the call and would
  // build the banner at once.
  facade->started = false;
  service().LoadBanner();
  Step(5);
  ASSERT_NE(service().LoadOperation(), nullptr);
  // Ends the waiting routine as well as dropping its operation. If it kept waiting, it would build
  // a banner as soon as the SDK starts.
  service().DestroyBanner();
  EXPECT_EQ(service().LoadOperation(), nullptr);
  facade->started = true;
  Step(10);
  EXPECT_TRUE(service().Wrappers().empty());
  EXPECT_EQ(Calls("LevelPlayBannerAd("), 0);

  service().LoadBanner();
  Step(10);
  // One banner shows that the ended routine does not wake up beside the new load.
  EXPECT_EQ(service().Wrappers().size(), 1u);
  EXPECT_EQ(Calls("LevelPlayBannerAd("), 1);
}

TEST_F(BannerFixture, TheFacadeHandsOutTheBannerWhichLoadsOnceTheSdkHasStarted) {
  WriteRecord(std::nullopt);
  InstallService(/*withFetcher=*/false, /*initialize=*/true, /*realFacade=*/true);
  Ads::IAdService& ads = *container->Resolve<Ads::IAdService>();
  // Compares addresses as IBannerAd pointers, since the service has several bases and their
  // addresses within one object can differ.
  EXPECT_EQ(&ads.BannerAd(), static_cast<Ads::IBannerAd*>(&service()));
  service().LoadBanner();
  Step(5);
  EXPECT_TRUE(service().Wrappers().empty()) << "the SDK is not started";
  ads.Initialize();
  // Stops as soon as the three expected events are out and gives up after ten frames, so the exact
  // number of frames is left open.
  for (int i = 0; i < 10 && Events().size() < 3; ++i) Step();
  ASSERT_EQ(service().Wrappers().size(), 1u);
  EXPECT_EQ(wrapper(0).LifecycleLifeCycleState(), LifeCycleState::DisplaySuccess) << "shown on load by the SDK";
  EXPECT_EQ(Events(), (Strings{"ad_load", "ad_load_succeeded", "ad_impression"}));
}

TEST_F(BannerFixture, TheLoadWaitsFrameByFrameForTheSdkToStart) {
  WriteRecord(std::nullopt);
  InstallService();
  facade->started = false;
  service().LoadBanner();
  Step(30);
  EXPECT_TRUE(service().Wrappers().empty());
  facade->started = true;
  // The waiting routine looks at the flag in each frame, so a single step after the start is
  // enough to build the banner.
  Step();
  EXPECT_EQ(service().Wrappers().size(), 1u);
}

// ---- single-unit mode ----

struct SingleCase {
  const char* name;
  std::optional<std::vector<UnitEntry>> units;  // none: no record at all
  bool unlocked;
  Sdk::Ads::LoadOutcome outcome;
  Strings events;
};

// GoogleTest finds this overload through the type of the argument and prints the name of a failing
// case instead of its bytes.
void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class SingleUnitTest : public BannerFixture, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleUnitTest, OneSelfShowingBannerOfTheConfiguredUnitAndAnIdleStateMachine) {
  const SingleCase& c = GetParam();
  WriteRecord(c.units, c.unlocked);
  InstallService();
  // The outcome is scripted before LoadBanner because the load can be sent within that call.
  Script("config-unit").load.outcome = c.outcome;
  service().LoadBanner();
  // 200 frames contain at least two passes of the 90-frame interval, so a state machine that was
  // not idle would have had the chance to load or show something.
  Step(200);
  ASSERT_EQ(service().Wrappers().size(), 1u);
  const LevelPlayBannerWrapper& w = wrapper(0);
  EXPECT_EQ(w.Id, "0");
  EXPECT_EQ(w.AdUnitId, "config-unit");
  EXPECT_TRUE(w.IsAutoRefreshing());
  // The banner is built from the configured unit in every row, including the one whose locked
  // record lists unit a.
  EXPECT_EQ(Calls(R"(LevelPlayBannerAd("config-unit", "ADAPTIVE", "BottomCenter", null, true, false))"), 1);
  EXPECT_EQ(Calls("PauseAutoRefresh("), 0);
  EXPECT_EQ(Calls("LoadAd("), 1) << "the SDK refreshes it; a failure is not retried";
  EXPECT_EQ(Calls("ShowAd("), 0);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Events(), c.events);
}

// A locked record behaves like no record. A load that succeeds without ad info is reported as
// started, but neither as succeeded nor as failed.
INSTANTIATE_TEST_SUITE_P(
    Records, SingleUnitTest,
    ::testing::Values(
        SingleCase{"NoRecord", std::nullopt, true, Sdk::Ads::LoadOutcome::Loaded, {"ad_load", "ad_load_succeeded"}},
        SingleCase{"LockedRecord",
                   std::vector<UnitEntry>{{"a", "", 0.5}},
                   false,
                   Sdk::Ads::LoadOutcome::Loaded,
                   {"ad_load", "ad_load_succeeded"}},
        SingleCase{"LoadFails", std::nullopt, true, Sdk::Ads::LoadOutcome::Failed, {"ad_load", "ad_load_failed"}},
        SingleCase{"LoadedWithoutInfo", std::nullopt, true, Sdk::Ads::LoadOutcome::LoadedWithoutInfo, {"ad_load"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- rotation mode ----

struct PickCase {
  const char* name;
  std::vector<UnitEntry> units;
  const char* shown;
  Strings keepInfo;  // units other than the shown one that still hold their info
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

// Each row lists the units with the revenue they load with, the one that must be shown, and the
// others that still hold their info after the choice.
class RotationPickTest : public BannerFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(RotationPickTest, TheSecondPassShowsTheStrictlyBestLoadedUnit) {
  const PickCase& c = GetParam();
  WriteRecord(c.units);
  InstallService();
  service().LoadBanner();
  Step();
  ASSERT_EQ(service().Wrappers().size(), c.units.size());
  for (std::size_t i = 0; i < c.units.size(); ++i) {
    EXPECT_EQ(wrapper(i).LifecycleLifeCycleState(), LifeCycleState::Created) << "nothing loads before the first pass";
    // In a rotation the service decides when a unit is loaded and shown, so the SDK's own refresh
    // is paused for every banner as it is built.
    EXPECT_FALSE(wrapper(i).IsAutoRefreshing());
  }
  EXPECT_EQ(Calls("PauseAutoRefresh("), static_cast<long>(c.units.size()));
  // The first pass finds nothing loaded and only sends the loads. Their answers arrive in the
  // frames before the second pass, which can then choose.
  StepToPass();
  EXPECT_EQ(Calls("LoadAd("), static_cast<long>(c.units.size())) << "the first pass loads every unit";
  EXPECT_EQ(Calls("ShowAd("), 0);
  StepToPass();
  EXPECT_EQ(Calls("ShowAd("), 1);
  EXPECT_EQ(Calls(std::string("ShowAd(\"") + c.shown + "\")"), 1);
  EXPECT_TRUE(Monitoring());
  // The shown banner gives up its info when it is shown, so the list holds the losers that stay
  // loaded for a later choice.
  Strings kept;
  for (const auto& w : service().Wrappers())
    if (w->CachedAdInfo) kept.push_back(w->AdUnitId);
  EXPECT_EQ(kept, c.keepInfo);
}

// A later unit replaces the best so far only with a higher revenue: 0.7 beats 0.5 and b is shown,
// while 0.5 against 0.5 keeps a. A revenue of zero does not count as an ad to show.
INSTANTIATE_TEST_SUITE_P(
    Revenues, RotationPickTest,
    ::testing::Values(PickCase{"HigherLaterWins", {{"a", "", 0.5}, {"b", "", 0.7}}, "b", {"a"}},
                      PickCase{"EqualKeepsTheFirst", {{"a", "", 0.5}, {"b", "", 0.5}}, "a", {"b"}},
                      // Reloaded at the pass, so it holds no info while its new load runs.
                      PickCase{"ZeroRevenueIsReloadedNotShown", {{"a", "", 0.0}, {"b", "", 0.3}}, "b", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerFixture, AZeroRevenueUnitIsReloadedAtEveryPassAndNeverShown) {
  WriteRecord(std::vector<UnitEntry>{{"a", "", 0.0}});
  InstallService();
  service().LoadBanner();
  // This pass sends the first load of the banner LoadBanner built. From the next one on, the
  // loaded unit is found to be worth nothing and is replaced.
  StepToPass();
  for (int pass = 0; pass < 3; ++pass) {
    // Compared as differences, because one banner and one load already exist before the loop
    // starts.
    const long made = Calls("LevelPlayBannerAd(\"a\"");
    const long loads = Calls("LoadAd(\"a\")");
    StepToPass();
    EXPECT_EQ(Calls("LevelPlayBannerAd(\"a\"") - made, 1) << "pass " << pass;
    EXPECT_EQ(Calls("LoadAd(\"a\")") - loads, 1) << "pass " << pass;
  }
  EXPECT_EQ(Calls("ShowAd("), 0);
  EXPECT_TRUE(Finding());
}

TEST_F(BannerFixture, AZeroRefreshRateLeavesTheMonitorAfterOneFrameAndChoosesAgainAtTheNextPass) {
  WriteRecord(std::vector<UnitEntry>{{"a", "", 0.5}, {"b", "", 0.7}}, true, /*refreshRate=*/0);
  InstallService();
  service().LoadBanner();
  // The first pass loads both units and the second shows b, whose 0.7 beats the 0.5 of a.
  StepToPass();
  StepToPass();
  ASSERT_EQ(Calls("ShowAd(\"b\")"), 1);
  ASSERT_TRUE(Monitoring());
  // With a display time of zero, the first monitored frame already uses it up and the service goes
  // back to finding.
  Step();
  EXPECT_TRUE(Finding());
  while ((Engine::Time::frameCount() + 1) % LevelPlayBannerAdService::FindFrameInterval != 0) Step();
  // The loop above stops one frame short of the pass, for example at 269 before 270, which proves
  // that the choice waits for the pass although finding began earlier.
  EXPECT_EQ(Calls("ShowAd(\"a\")"), 0);
  Step();
  EXPECT_EQ(Calls("ShowAd(\"a\")"), 1) << "b was shown, so it is rebuilt; a is the best left";
  // One banner for b comes from the load and the second from this pass, since a shown banner is
  // rebuilt before it can load again.
  EXPECT_EQ(Calls("LevelPlayBannerAd(\"b\""), 2);
}

TEST_F(BannerFixture, TheShownBannerStaysForTheRefreshRateInRealTime) {
  WriteRecord(std::vector<UnitEntry>{{"a", "", 0.5}}, true, /*refreshRate=*/2);
  InstallService();
  service().LoadBanner();
  StepToPass();
  StepToPass();
  ASSERT_TRUE(Monitoring());
  // The game is paused: the display time still runs on real time.
  Engine::Time::SetTimeScale(0.0f);
  // Seven steps of 0.25 use 1.75 of the 2 seconds and leave 0.25; the eighth brings the rest to
  // zero and ends the monitor. A quarter is exact in binary, so no rounding shifts the frame.
  Step(7, 0.25f);
  EXPECT_TRUE(Monitoring());
  EXPECT_FLOAT_EQ(service().Data().DisplayTtl, 0.25f);
  Step(1, 0.25f);
  EXPECT_TRUE(Finding());
  // The time scale is engine-wide, so it is put back after the paused part.
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(BannerFixture, ABannerThatFailsToDisplayEndsTheMonitorAtOnce) {
  // At 30 seconds the display time cannot run out within the three frames below, so leaving the
  // monitor must come from the failed display.
  WriteRecord(std::vector<UnitEntry>{{"a", "", 0.5}}, true, /*refreshRate=*/30);
  InstallService();
  Script("a").show.outcome = Sdk::Ads::ShowOutcome::DisplayFailed;
  service().LoadBanner();
  StepToPass();
  StepToPass();
  ASSERT_TRUE(Monitoring());
  Step(3);
  EXPECT_EQ(wrapper(0).LifecycleLifeCycleState(), LifeCycleState::DisplayFailed);
  EXPECT_TRUE(Finding());
  const long made = Calls("LevelPlayBannerAd(\"a\"");
  StepToPass();
  EXPECT_EQ(Calls("LevelPlayBannerAd(\"a\"") - made, 1) << "rebuilt and reloaded at the next pass";
}

TEST_F(BannerFixture, FailedLoadsAreRetriedAtEveryPassWhileOnlineOnly) {
  WriteRecord(std::vector<UnitEntry>{{"a", "", 0.5}});
  InstallService();
  Script("a").load.outcome = Sdk::Ads::LoadOutcome::Failed;
  service().LoadBanner();
  StepToPass();
  // Lets the scripted failure arrive, so that the next pass sees a failed unit and not a load
  // still running.
  Step();
  ASSERT_EQ(wrapper(0).LifecycleLifeCycleState(), LifeCycleState::LoadFailed);
  StepToPass();
  EXPECT_EQ(Calls("LoadAd(\"a\")"), 2);
  // The second load has to fail as well before the connection is dropped; the check on the kept
  // state below depends on it.
  Step();

  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  // Two passes go by offline, and the load count must stay at 2 through both.
  StepToPass();
  StepToPass();
  EXPECT_EQ(Calls("LoadAd(\"a\")"), 2) << "nothing while offline";
  EXPECT_EQ(wrapper(0).LifecycleLifeCycleState(), LifeCycleState::LoadFailed) << "states are kept";
  // Carrier data counts as online, so the unit kept in LoadFailed is retried at the next pass,
  // which makes the third load.
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaCarrierData);
  StepToPass();
  EXPECT_EQ(Calls("LoadAd(\"a\")"), 3);
}

TEST_F(BannerFixture, DestroyEndsTheRotationAndEmptiesTheList) {
  WriteRecord(std::vector<UnitEntry>{{"a", "", 0.5}, {"b", "", 0.7}});
  InstallService();
  service().LoadBanner();
  StepToPass();
  StepToPass();
  ASSERT_TRUE(Monitoring());
  service().DestroyBanner();
  EXPECT_TRUE(Idle());
  // The shown banner is dropped from the shared state too; keeping it would leave a pointer to a
  // banner that is gone from the list.
  EXPECT_EQ(service().Data().DisplayedBanner, nullptr);
  // Both units are destroyed, the one on display and the one still waiting.
  EXPECT_EQ(Calls("DestroyAd("), 2);
  // A whole further pass must add no SDK call, which shows that the state machine has stopped and
  // not just lost its banners.
  const long calls = static_cast<long>(levelPlay().calls().size());
  StepToPass();
  EXPECT_EQ(static_cast<long>(levelPlay().calls().size()), calls);
}

// An unlocked record counts even when it lists no units: the service does not fall back to the
// configured unit and stays in the finding state with nothing to choose from.
TEST_F(BannerFixture, AnUnlockedEmptyListBuildsNoBannerAndNeverShows) {
  WriteRecord(std::vector<UnitEntry>{});
  InstallService();
  service().LoadBanner();
  StepToPass();
  StepToPass();
  EXPECT_TRUE(service().Wrappers().empty());
  EXPECT_TRUE(Finding());
  EXPECT_TRUE(levelPlay().calls().empty());
}

// ---- Amazon bids ----

TEST_F(BannerFixture, ALoadWhoseBidIsPendingGoesOutAtTheFirstFrameAfterFiveSeconds) {
  WriteRecord(std::nullopt);
  InstallService(/*withFetcher=*/true);
  // Leaves the bid open until the test answers it, so the time the load waits is under the test's
  // control.
  aps().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  service().LoadBanner();
  ASSERT_EQ(aps().PendingCount("config-slot"), 1u);
  EXPECT_EQ(aps().Find("config-slot")->width(), 320) << "a phone bids on the small slot";
  EXPECT_EQ(Events(), Strings{"ad_load"}) << "the load is reported before its bid";
  const double asked = Engine::Time::realtimeSinceStartupAsDouble();
  const float dt = 0.1f;
  while (Calls("LoadAd(") == 0 && Engine::Time::realtimeSinceStartupAsDouble() - asked < 10.0) Step(1, dt);
  // Frames last 0.1 seconds, so the load must go out between 5.0 and 5.1 seconds after the bid was
  // asked for. The 1e-6 allows for rounding in the summed frame times, and the 10-second limit of
  // the loop ends the test if no load comes.
  const double waited = Engine::Time::realtimeSinceStartupAsDouble() - asked;
  EXPECT_GE(waited, 5.0 - 1e-6);
  EXPECT_LT(waited, 5.0 + dt + 1e-6);
  // The load has already gone out without the bid, so this answer must not send a second one.
  aps().Find("config-slot")->Succeed({});
  Step(3);
  EXPECT_EQ(Calls("LoadAd("), 1) << "a late answer sends nothing more";
}

TEST_F(BannerFixture, AnAnsweredBidSendsTheLoadInTheNextFrames) {
  WriteRecord(std::nullopt);
  InstallService(/*withFetcher=*/true);
  aps().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  service().LoadBanner();
  Step(2);
  // The open bid holds the load back; the answer releases it in the next frame, long before the
  // waiting time is over.
  ASSERT_EQ(Calls("LoadAd("), 0);
  aps().Find("config-slot")->FailWithError({2, "no bid"});
  Step();
  EXPECT_EQ(Calls("LoadAd("), 1) << "a failed bid does not stop the load";
}

TEST_F(BannerFixture, ADestroyDuringTheBidWaitSendsNoLoad) {
  WriteRecord(std::nullopt);
  InstallService(/*withFetcher=*/true);
  aps().script().outcome = Sdk::Aps::BidOutcome::NoAnswer;
  service().LoadBanner();
  Step(2);
  service().DestroyBanner();
  // The answer comes after the banner is gone, so a load that still listened for it would be sent
  // now.
  aps().Find("config-slot")->Succeed({});
  // 400 steps of 0.1 make 40 seconds, well past the five-second limit, so neither the late answer
  // nor the end of the wait may send the load.
  Step(400, 0.1f);
  EXPECT_EQ(Calls("LoadAd("), 0);
}

struct ImpressionCase {
  const char* name;
  bool rotation;
  std::optional<std::string> format;  // none: an empty impression
  std::size_t bids;
};

void PrintTo(const ImpressionCase& c, std::ostream* os) { *os << c.name; }

class ImpressionTest : public BannerFixture, public ::testing::WithParamInterface<ImpressionCase> {};

TEST_P(ImpressionTest, OnlyBannerImpressionsOfARefreshingBannerAskForTheNextBid) {
  const ImpressionCase& c = GetParam();
  // The rotation unit has a slot of its own, so the lack of a bid in that row comes from the
  // paused refresh and not from an empty slot.
  if (c.rotation)
    WriteRecord(std::vector<UnitEntry>{{"a", "slot-a", 0.5}});
  else
    WriteRecord(std::nullopt);
  InstallService(/*withFetcher=*/true);
  service().LoadBanner();
  Step(3);
  // The load may have asked for a bid of its own, so only the requests added after the impression
  // are compared.
  const std::size_t before = aps().requests().size();
  std::optional<Sdk::Ads::IronSourceImpressionData> impression;
  if (c.format) {
    impression.emplace();
    impression->adFormat = *c.format;
  }
  levelPlay().RaiseImpression(impression);
  EXPECT_EQ(aps().requests().size() - before, c.bids);
}

// A new bid is needed when the SDK is about to refresh the banner itself. That takes an impression
// in the banner format and a banner whose refresh is running; each of the other rows breaks one of
// these conditions.
INSTANTIATE_TEST_SUITE_P(Impressions, ImpressionTest,
                         ::testing::Values(ImpressionCase{"BannerImpression", false, "banner", 1},
                                           ImpressionCase{"OtherFormat", false, "interstitial", 0},
                                           ImpressionCase{"EmptyImpression", false, std::nullopt, 0},
                                           ImpressionCase{"RotationPausesRefresh", true, "banner", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what the SDK callbacks report ----

TEST_F(BannerFixture, LoadFailuresReportTheErrorOrItsStandIns) {
  struct Case {
    const char* name;
    std::optional<Sdk::Ads::LevelPlayAdError> error;
    const char* log;
    const char* unitId;  // as reported
  };
  // The log joins code and message, as in "509 - No fill". An empty message is replaced by "error
  // is null", and without an error object the code becomes 1989 and the unit id is reported as
  // "null".
  const Case cases[] = {
      {"FullError", Sdk::Ads::LevelPlayAdError{"config-unit", 509, "No fill"}, "509 - No fill", "config-unit"},
      {"NoMessage", Sdk::Ads::LevelPlayAdError{"config-unit", 7, ""}, "7 - error is null", "config-unit"},
      {"NoErrorObject", std::nullopt, "1989 - error is null", "null"}};
  WriteRecord(std::nullopt);
  InstallService();
  // Keeps the SDK from answering the load, so every failure event in this test is one raised by
  // hand below.
  Script("config-unit").load.outcome = Sdk::Ads::LoadOutcome::NoAnswer;
  service().LoadBanner();
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levelPlay().RaiseLoadFailed("config-unit", c.error);
    EXPECT_EQ(wrapper(0).LifecycleLifeCycleState(), LifeCycleState::LoadFailed);
    const TrackingTest::Seen* seen = LastEvent("ad_load_failed");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->json, std::string(R"({"ad_units":"banner","count":0,"log":")") + c.log +
                              R"(","mediation_ad_unit_name":"null","mediation_ad_unit_id":")" + c.unitId + R"("})");
  }
}

TEST_F(BannerFixture, AClickIsReportedUnderTheBottomBannerPlacement) {
  WriteRecord(std::nullopt);
  InstallService();
  service().LoadBanner();
  Step(3);
  levelPlay().RaiseClicked("config-unit");
  const TrackingTest::Seen* seen = LastEvent("ad_clicked");
  ASSERT_NE(seen, nullptr);
  // After a load the click names the unit as well as its id, whereas a load failure reports the
  // name as "null".
  EXPECT_EQ(seen->json, R"({"ad_units":"banner","placement":"bottom_banner","count":0,)"
                        R"("mediation_ad_unit_name":"config-unit","mediation_ad_unit_id":"config-unit"})");
}

TEST_F(BannerFixture, TheRevenueMapNamesEachUnitsCachedRevenueOrNull) {
  WriteRecord(std::vector<UnitEntry>{{"a", "", 0.25}, {"b", "", 0.5}});
  InstallService();
  Script("b").load.outcome = Sdk::Ads::LoadOutcome::Failed;
  service().LoadBanner();
  StepToPass();
  // The loads go out in the pass and are answered in the frame after it, so the map would hold no
  // revenue without this step.
  Step();
  const auto map = Banner::Extensions::ToRevenueMap(service().Wrappers());
  ASSERT_EQ(map.size(), 2u);
  // The keys are the wrappers' positions in the list, not the unit ids. Unit a gives the text
  // "0.25", and b, whose load failed and left no info, gives "null".
  EXPECT_EQ(map.find("0")->second, "0.25");
  EXPECT_EQ(map.find("1")->second, "null");
}

}  // namespace
