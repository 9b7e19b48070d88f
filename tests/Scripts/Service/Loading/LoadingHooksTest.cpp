/*
 * Runs the two loading hooks against recording services: pre-init sets the static tracking
 * properties, and post-init reports a match that was left unfinished and starts the ad loads.
 * Post-init gets its repository and services by injection from a container with string ids, while
 * events go through the static TrackingUtility, to which the fixture attaches its recorder. The
 * gameEndTracked flag links successive runs: when it is false, post-init sends a "game_end" and
 * leaves it true, so the next run sends nothing. Bindings must be made before RunPostInit, since
 * that is where injection happens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Service/Loading/LoadingPostInitHandler.h"
#include "Scripts/Service/Loading/LoadingPreInitHandler.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/EngineFixture.h"
#include "Support/ScriptedAds.h"
#include "Support/TempFolders.h"

namespace {

using Shared::Service::Tracking::CrashReason;
using Shared::Service::Tracking::TrackingUtility;
using Shared::Service::Tracking::TrackingValue;
using Shared::Service::Tracking::TrackingEvent::GameEndParams;

// Gives nullopt when the property is not registered, so a missing mode can be told from the text
// "null" that pre-init stores.
std::optional<std::string> ModeGame() {
  auto property = TrackingUtility::GetTrackingProperty("mode_game");
  return property ? property->PropertyValue().ToText() : std::nullopt;
}

// Copies of the event's values, because the event itself is only borrowed during Track.
struct GameEnd {
  bool win;
  std::string reasonToDie, crashReason, modeGameWhileSent;
  int playTime;
};

// Keeps every "game_end" with the game mode that was set while it was sent.
struct RecordingTracking : Shared::Service::Tracking::ITrackingService {
  void Track(const Shared::Service::Tracking::TrackingScreen&) override {}
  void Track(Shared::Service::Tracking::ITrackingEvent& e) override {
    // Events of other types are ignored. ModeGame is read inside the call because post-init
    // changes the mode just for the sending; read after the hook returns, it would already be
    // restored.
    if (auto* end = dynamic_cast<GameEndParams*>(&e))
      ends.push_back({end->Win(), end->ReasonToDie().Value(), end->InterruptedReason().Value(),
                      ModeGame().value_or("<none>"), end->TotalPlayTime()});
  }
  void SetUserProperty(const std::string&, const TrackingValue&) override {}
  std::vector<GameEnd> ends;
};

// Gives the same reason at every call, including None, which stands for a service that has no
// answer.
struct FixedCrashService : Shared::Service::Crash::ICrashService {
  explicit FixedCrashService(CrashReason reason) : reason(std::move(reason)) {}
  CrashReason GetCrashReason() override { return reason; }
  CrashReason reason;
};

class LoadingHooksTest : public TestSupport::EngineTest {
 protected:
  LoadingHooksTest() {
    CommonSaveData::NewInstance();
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    TrackingUtility::SetTrackingService(&tracking);
    // Starts as if the last match had ended normally, so a test that wants a forced close must set
    // the flag to false itself.
    gameEndTracked->Set(true);
    container.BindInstance(gameEndTracked, "GameEndTracked");
  }
  ~LoadingHooksTest() override {
    // The utility was given a pointer to a member of this fixture, so it must be detached before
    // that member is destroyed.
    TrackingUtility::ClearTrackingService(&tracking);
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    CommonSaveData::NewInstance();
  }

  // A post-init hook over the services bound so far, as the container makes it.
  void RunPostInit() {
    // A new hook for each run, as on a new start of the game; what lasts between runs is the
    // repository and the static state.
    LoadingPostInitHandler hook;
    container.Inject(hook);
    hook.Handle();
  }

  TestSupport::TempDataDir data;
  RecordingTracking tracking;
  std::shared_ptr<Shared::Repository::GameEndTracked::GameEndTrackedRepository> gameEndTracked =
      std::make_shared<Shared::Repository::GameEndTracked::GameEndTrackedRepository>();
  Shared::Core::IoC::Container container;
};

TEST_F(LoadingHooksTest, PreInitSetsTheFourStaticPropertiesFromTheSavedLevel) {
  CommonSaveData::I()->SetLevel(3);
  LoadingPreInitHandler().Handle();
  // The level has to be saved before the hook runs, since the properties are compared with fixed
  // values taken at that moment. The mode is the text "null", not an absent value.
  const std::pair<const char*, TrackingValue> expected[] = {
      {"session_id", TrackingValue(0)},
      {"level", TrackingValue(3)},
      {"mode_game", TrackingValue("null")},
      {"area", TrackingValue("City")},  // the level row's "CityDiorama" without "Diorama"
  };
  for (const auto& [name, value] : expected) {
    auto property = TrackingUtility::GetTrackingProperty(name);
    ASSERT_TRUE(property) << name;
    EXPECT_EQ(property->PropertyValue(), value) << name;
  }
}

TEST_F(LoadingHooksTest, AMatchLeftWithoutAnEndIsReportedOnceAsAForcedClose) {
  // Bound under the interface type, with the id "Crash", because the hook knows the service only
  // by its interface.
  container.BindInstance<FixedCrashService, Shared::Service::Crash::ICrashService>(
      std::make_shared<FixedCrashService>(CrashReason::Anr()), "Crash");
  // Pre-init goes first so that there is a "mode_game" value for post-init to put back after
  // sending.
  LoadingPreInitHandler().Handle();
  CommonSaveData::I()->SetTotalPlayTime(12.7f);
  // False marks a match that began and whose end was never tracked.
  gameEndTracked->Set(false);

  RunPostInit();
  ASSERT_EQ(tracking.ends.size(), 1u);
  const GameEnd& end = tracking.ends[0];
  EXPECT_FALSE(end.win);
  EXPECT_EQ(end.reasonToDie, "force_close");
  EXPECT_EQ(end.playTime, 12);  // whole seconds
  EXPECT_EQ(end.crashReason, CrashReason::Anr().Value());
  EXPECT_EQ(end.modeGameWhileSent, "normal");
  EXPECT_EQ(ModeGame(), "null");  // the pre-init value is back
  EXPECT_TRUE(gameEndTracked->Get());

  // The first run set the flag to true, so the count must stay at 1 and the same match is not
  // reported twice.
  RunPostInit();  // the next start
  EXPECT_EQ(tracking.ends.size(), 1u);
}

TEST_F(LoadingHooksTest, TheCrashReasonIsUnknownWithoutAServiceOrAnAnswer) {
  struct Case {
    std::optional<CrashReason> bound;
    std::string expected;
  };
  const Case cases[] = {
      {std::nullopt, CrashReason::Unknown().Value()},
      {CrashReason::None(), CrashReason::Unknown().Value()},  // the service knows nothing
  };
  for (const Case& c : cases) {
    // A container of its own for each case, so the first case truly has no crash service and the
    // second one's binding does not linger.
    Shared::Core::IoC::Container local;
    local.BindInstance(gameEndTracked, "GameEndTracked");
    if (c.bound)
      local.BindInstance<FixedCrashService, Shared::Service::Crash::ICrashService>(
          std::make_shared<FixedCrashService>(*c.bound), "Crash");
    // The previous case's run left the flag true, so without this the second case would send
    // nothing.
    gameEndTracked->Set(false);
    tracking.ends.clear();
    LoadingPostInitHandler hook;
    local.Inject(hook);
    hook.Handle();
    ASSERT_EQ(tracking.ends.size(), 1u);
    EXPECT_EQ(tracking.ends[0].crashReason, c.expected);
  }
}

TEST_F(LoadingHooksTest, PostInitStartsTheAdLoadsInOrderAndTracksNothingAfterANormalEnd) {
  auto ads = std::make_shared<TestSupport::ScriptedAdService>();
  container.BindInstance<TestSupport::ScriptedAdService, Shared::Service::Ads::IAdService>(ads, "Ads");
  RunPostInit();
  // The journal is shared by the three ad formats, so comparing it whole checks the order between
  // them and that nothing else was called.
  EXPECT_EQ(ads->journal,
            (std::vector<std::string>{"banner.LoadBanner", "interstitial.StartLoadLoop", "rewarded.StartLoadLoop"}));
  // The fixture left the flag true, so no forced close is due.
  EXPECT_TRUE(tracking.ends.empty());
}

// The ad service is optional for the hook: its absence must neither stop the report nor keep the
// flag from being set.
TEST_F(LoadingHooksTest, WithoutAnAdServiceTheForcedCloseIsStillReported) {
  gameEndTracked->Set(false);
  RunPostInit();
  EXPECT_EQ(tracking.ends.size(), 1u);
  EXPECT_TRUE(gameEndTracked->Get());
}

}  // namespace
