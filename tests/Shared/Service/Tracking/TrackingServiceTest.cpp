/*
 * Drives the tracking facade through a real container and compares what reaches a recording
 * sender: event name, flat JSON and value widths. A test typically puts modifier rows in a table
 * and installs it; Track then passes the event through the modifiers by rank, on to the sender
 * and, for a screen event, to its subscribers. Modifiers change the event object itself, so the
 * sender sees their additions. The sent list and the facade's service are shared state outside the
 * container, while counters live in the stored preferences. The last tests cover tutorial step
 * numbers and the name filter.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Shared/Service/Tracking/EventModify/TrackingEventCountModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventGameStartCountModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventGooglePlayReferrerModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventStaticPropertyModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventTimeModifier.h"
#include "Shared/Service/Tracking/EventNameFilter.h"
#include "Shared/Service/Tracking/TrackingEvent/AdShowSucceededParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameInterruptedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GooglePlayPurchasingParams.h"
#include "Shared/Service/Tracking/TrackingEvent/LoadingToHomeParams.h"
#include "Shared/Service/Tracking/TrackingEvent/SizeUpGameParams.h"
#include "Shared/Service/Tracking/TrackingEvents.h"
#include "Shared/Service/TutorialTracking/TutorialTrackingService.h"
#include "TrackingFixture.h"

using namespace Shared::Core::IoC;
using namespace Shared::Service::Tracking;
using namespace Shared::Service::Tracking::TrackingEvent;
using namespace TrackingTest;

namespace {

// Fails for "game_start" and lets other events through untouched, so one installed chain can show
// both a failing and a working Track.
struct ThrowingModifier : EventModify::ITrackingEventModifyHandler, TrackingEventHandler {
  static constexpr std::string_view kFullName = "Test.ThrowingModifier";
  void Handle(ITrackingEvent& e) override {
    if (e.EventName() == "game_start") throw std::runtime_error("modifier failed");
  }
};

class TrackingServiceTest : public TrackingFixture {};

// The counters' repositories and every modifier at its rank, the referrer one included.
BindingTable WholeChain() {
  namespace Repo = Shared::Repository::Tracking;
  // The number in each row is its rank, and it sets the calling order: both counters (158, 159)
  // come first, then the static properties (161), then the time stamp (162). The stamp has to
  // follow the static properties, which may carry an old event_timestamp.
  BindingTable t;
  t.Row<Repo::GameStartCountRepository, Shared::Core::Repository::IIntRepository>(92, {RepositoryAttribute()});
  t.Row<Repo::EventCountRepository, Repo::IEventCountRepository>(93, {RepositoryAttribute()});
  t.Row<EventModify::TrackingEventGameStartCountModifier, EventModify::ITrackingEventModifyHandler,
        TrackingEventHandler>(158, {ComponentAttribute()});
  t.Row<EventModify::TrackingEventCountModifier, EventModify::ITrackingEventModifyHandler, TrackingEventHandler>(
      159, {ComponentAttribute()});
  // This row names only the general handler interface and not ITrackingEventModifyHandler, through
  // which the other modifiers join the chain. That is why no utm fields show up in the expected
  // events.
  t.Row<EventModify::TrackingEventGooglePlayReferrerModifier, TrackingEventHandler>(160, {ComponentAttribute()});
  t.Row<EventModify::TrackingEventStaticPropertyModifier, EventModify::ITrackingEventModifyHandler,
        TrackingEventHandler>(161, {ComponentAttribute()});
  t.Row<EventModify::TrackingEventTimeModifier, EventModify::ITrackingEventModifyHandler, TrackingEventHandler>(
      162, {ComponentAttribute()});
  return t;
}

// Empties the shared list after copying it, so a second call returns only events sent since the
// first. Each entry reads "name json widths".
std::vector<std::string> Sent() {
  std::vector<std::string> out;
  for (const Seen& s : SentEvents()) out.push_back(s.name + " " + s.json + " " + s.widths);
  SentEvents().clear();
  return out;
}

TEST_F(TrackingServiceTest, ASenderSeesTheModifiersAppliedInOrder) {
  Install(WholeChain());
  // The list alternates names and values. "area" is not among the configured names and must not
  // appear in any event, and "stale" must give way to the clock's number.
  TrackingUtility::SetTrackingProperties(
      std::vector<TrackingValue>{"level", 4, "mode_game", "normal", "event_timestamp", "stale", "area", "park"});
  TrackingUtility::Track(TrackingScreen("home"));  // before any match: the default count
  // The counter goes up before its value is written, so this event already carries a
  // game_start_count of 1.
  TrackingUtility::Track(GameStartParams());
  // Rewarded and interstitial shows are counted apart: the three calls give 1, 1 and then 2. A
  // missing name or id is sent as the text "null", with width s.
  TrackingUtility::Track(AdShowSucceededParams::Rewarded("p", std::nullopt, "id"));
  TrackingUtility::Track(AdShowSucceededParams::Interstitial("p", std::nullopt, std::nullopt));
  TrackingUtility::Track(AdShowSucceededParams::Rewarded("p", std::nullopt, "id"));
  TrackingUtility::Track(SizeUpGameParams(2, "normal", 0, "park"));
  // The restricted events take only the stamp.
  TrackingUtility::Track(LoadingToHomeParams(1.5f, {}));
  TrackingUtility::Track(GameInterruptedParams(CrashReason::None(), {}));
  // Has no braces because it is spliced between the start count and the event's own fields. For
  // the first event the widths read: start count i, level i, mode_game s, event_timestamp l,
  // screen s, count l, which makes "iislsl".
  const std::string common = R"("level":4,"mode_game":"normal","event_timestamp":1767225600123)";
  EXPECT_EQ(
      Sent(),
      (std::vector<std::string>{
          R"(game_screen {"game_start_count":0,)" + common + R"(,"screen":"home","count":1} iislsl)",
          R"(game_start {"game_start_count":1,)" + common + "} iisl",
          R"(ad_show_succeeded {"game_start_count":1,)" + common +
              R"(,"ad_units":"rewarded","placement":"p","count":1,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"id"} iislsslss)",
          R"(ad_show_succeeded {"game_start_count":1,)" + common +
              R"(,"ad_units":"interstitial","placement":"p","count":1,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"} iislsslss)",
          R"(ad_show_succeeded {"game_start_count":1,)" + common +
              R"(,"ad_units":"rewarded","placement":"p","count":2,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"id"} iislsslss)",
          R"(size_up {"game_start_count":1,)" + common +
              R"(,"size_level":2,"status":"normal","growth_rate":0,"location":"park"} iislisls)",
          R"(loading_to_home {"event_timestamp":1767225600123,"time":1.5} lf)",
          R"(game_interupted {"event_timestamp":1767225600123,"reason":"null"} ls)",
      }));
  EXPECT_EQ(Engine::Prefs::GetInt("size_up_count"), 1) << "counted though not sent";
}

TEST_F(TrackingServiceTest, CountersPersistOverARestart) {
  // No static properties are set here, so the JSON further down holds just the counters, the stamp
  // and the event's own fields.
  Install(WholeChain());
  TrackingUtility::Track(GameStartParams());
  TrackingUtility::Track(TrackingScreen::Loading());
  TrackingUtility::Track(AdShowSucceededParams::Rewarded("p", "n", "i"));
  // The new container works from reloaded preferences, so the values below must have been written
  // during the first run and not merely held in memory.
  Restart(WholeChain());
  EXPECT_EQ(Engine::Prefs::GetInt("game_start_count"), 1);
  // The key of a screen's counter ends in the screen's own value, so each screen has a count of
  // its own.
  EXPECT_EQ(Engine::Prefs::GetInt("scene_count_loading"), 1);
  EXPECT_EQ(Engine::Prefs::GetInt("rv_show_succeeded"), 1);
  // The sent list is a function static and survives the restart. Without this the three earlier
  // events would still stand in front and the indexes below would point at them.
  SentEvents().clear();
  TrackingUtility::Track(GameStartParams());
  TrackingUtility::Track(TrackingScreen::Loading());
  TrackingUtility::Track(AdShowSucceededParams::Rewarded("p", "n", "i"));
  ASSERT_EQ(SentEvents().size(), 3u);
  EXPECT_EQ(SentEvents()[0].json, R"({"game_start_count":2,"event_timestamp":1767225600123})");
  // Only a part of the text is compared, enough to show that the stored 1 was carried on to 2.
  EXPECT_NE(SentEvents()[1].json.find(R"("screen":"loading","count":2)"), std::string::npos);
  EXPECT_NE(SentEvents()[2].json.find(R"("placement":"p","count":2)"), std::string::npos);
}

TEST_F(TrackingServiceTest, AResourceHelperChangesTheRepositoryAlsoWithoutAService) {
  Shared::Core::Repository::IntPreferenceRepository coins("coins", 10);
  // No service is installed yet, so the earn event is lost, but the repository still moves from 10
  // to 15.
  TrackingUtility::AddMoreAndTrackEarn(coins, 5, CurrencyName("gold"), EventSource("game_end"));
  EXPECT_EQ(coins.Get(), 15);
  // An empty table still gives a working setup, since Install adds the service and the recording
  // sender itself.
  Install({});
  TrackingUtility::MinusAndTrackSpent(coins, 3, CurrencyName("gold"), EventSource::Unknown());
  EXPECT_EQ(coins.Get(), 12);
  // One event and not two: the earlier earn was neither kept nor sent afterwards.
  ASSERT_EQ(SentEvents().size(), 1u);
  EXPECT_EQ(SentEvents()[0].json, R"({"type":"spent","currency_name":"gold","currency_amount":3,"source":"unknown"})");
  EXPECT_EQ(SentEvents()[0].widths, "ssls");
}

TEST_F(TrackingServiceTest, TrackBeforeTheServiceExistsIsDroppedAndNotDeliveredLater) {
  ASSERT_EQ(TrackingUtility::TrackingService(), nullptr);
  // Both forms of the call, with an event and with a bare screen, must cope with an empty facade.
  TrackingUtility::Track(GameStartParams());
  TrackingUtility::Track(TrackingScreen::Loading());
  Install({});
  EXPECT_NE(TrackingUtility::TrackingService(), nullptr) << "the creation hook hands it over";
  EXPECT_TRUE(SentEvents().empty());
  TrackingUtility::Track(GameStartParams());
  ASSERT_EQ(SentEvents().size(), 1u);
}

TEST_F(TrackingServiceTest, AScreenIsAGameScreenEventRaisedAfterTheSendersWithTheSameObject) {
  Install({});
  // Holds addresses, so that the test can prove identity and not just equal content.
  std::vector<const GameScreenParams*> raised;
  // The callback refers to the local list above. The subscription is declared after that list and
  // is therefore destroyed before it.
  auto subscription = TrackingEvents::OnGameScreenTrackedEvent().Scoped([&](GameScreenParams& e) {
    raised.push_back(&e);
    // The address is pushed first, so both sizes are 1 on the first screen and 2 on the second.
    // Raising the event ahead of the sender would give 0 against 1.
    EXPECT_EQ(SentEvents().size(), raised.size()) << "raised after the senders had it";
  });
  GameScreenParams screen(TrackingScreen("home"));
  TrackingUtility::Track(screen);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], &screen);
  TrackingUtility::Track(TrackingScreen::Ump());
  // The count stays at 0 because this container has no count modifier.
  EXPECT_EQ(SentEvents().back().json, R"({"screen":"ump","count":0})");
  TrackingUtility::Track(GameStartParams());
  EXPECT_EQ(raised.size(), 2u) << "other events raise nothing";
}

TEST_F(TrackingServiceTest, TheStaticPropertyAndTimeModifiersRunInBindingOrderBeforeTheSenders) {
  BindingTable table;
  // Bound in reverse of the calls; the ranks decide.
  table.Row<EventModify::TrackingEventTimeModifier, EventModify::ITrackingEventModifyHandler, TrackingEventHandler>(
      162, {ComponentAttribute()});
  table.Row<EventModify::TrackingEventStaticPropertyModifier, EventModify::ITrackingEventModifyHandler,
            TrackingEventHandler>(161, {ComponentAttribute()});
  Install(std::move(table));
  TrackingUtility::SetTrackingProperties(
      std::vector<TrackingValue>{"level", 4, "area", "park", "event_timestamp", "x"});
  TrackingUtility::Track(GameStartParams());
  TrackingUtility::Track(GooglePlaySubscriptionParams());
  ASSERT_EQ(SentEvents().size(), 2u);
  // "mode_game" is listed but not stored; "area" is stored but not listed.
  EXPECT_EQ(SentEvents()[0].json, R"({"level":4,"event_timestamp":1767225600123})");
  // The l shows that the stamp is the clock's 64-bit number and not the stored text "x", which
  // would show as s.
  EXPECT_EQ(SentEvents()[0].widths, "il");
  EXPECT_EQ(SentEvents()[1].name, "GoogleSubscriptionParams");
  EXPECT_EQ(SentEvents()[1].json, "") << "an event without extra parameters or a flat form is passed as it is";
}

TEST_F(TrackingServiceTest, AFailingModifierEndsThatTrackAndTheNextOneRunsAgain) {
  BindingTable table;
  table.Row<ThrowingModifier, EventModify::ITrackingEventModifyHandler, TrackingEventHandler>(158,
                                                                                              {ComponentAttribute()});
  Install(std::move(table));
  // The exception travels through the facade to the caller. Modifiers run ahead of the senders, so
  // the sender has received nothing by then.
  EXPECT_THROW(TrackingUtility::Track(GameStartParams()), std::runtime_error);
  EXPECT_TRUE(SentEvents().empty());
  // A loading screen has another event name, so the same modifier lets it pass and the sender gets
  // it.
  TrackingUtility::Track(TrackingScreen::Loading());
  EXPECT_EQ(SentEvents().size(), 1u);
  // The chains were gathered once: the lazy members were made on the first Track only.
  EXPECT_EQ(container->CreatedNames(), (std::vector<std::string>{"Shared.Service.Tracking.TrackingService",
                                                                 "Test.ThrowingModifier", "Test.RecordingSender"}));
}

TEST_F(TrackingServiceTest, TheServiceGoingAwayLeavesTheFacadeEmpty) {
  {
    // Uses a container of its own inside a block, so that the service's end falls in the middle of
    // the test and not in TearDown.
    Container other;
    IoCExtensions::SetInstance(&other);
    other.Add(MakeBinding<TrackingService, ITrackingService>(
        "Shared.Service.Tracking.TrackingService", true,
        [](TrackingService* s) { TrackingUtility::SetTrackingService(s); }));
    other.FinishInstall();
    EXPECT_NE(TrackingUtility::TrackingService(), nullptr);
  }
  // Leaving the block destroyed the container and its service, so a pointer still held here would
  // dangle.
  EXPECT_EQ(TrackingUtility::TrackingService(), nullptr);
  // Passes by simply returning: with no service the call has to do nothing.
  TrackingUtility::Track(GameStartParams());
}

TEST_F(TrackingServiceTest, TheReferrerModifierIsNotInTheChainAndAddsEmptyTexts) {
  BindingTable table;
  table.Row<EventModify::TrackingEventGooglePlayReferrerModifier, TrackingEventHandler>(160, {ComponentAttribute()});
  Install(std::move(table));
  TrackingUtility::Track(GameStartParams());
  EXPECT_EQ(SentEvents()[0].json, "{}");
  GameStartParams e;
  // Called by hand on a separate event that is never tracked, so its flat form is read from the
  // object and not from the sent list.
  container->Resolve<EventModify::TrackingEventGooglePlayReferrerModifier>()->Handle(e);
  EXPECT_EQ(Json(e.ToConvertableEvent()),
            R"({"utm_source":"","utm_medium":"","utm_term":"","utm_content":"","utm_campaign":""})");
}

TEST_F(TrackingServiceTest, TheTutorialServiceNumbersItsSteps) {
  BindingTable table;
  table.Row<Shared::Service::TutorialTracking::TutorialTrackingService,
            Shared::Service::TutorialTracking::ITutorialTrackingService>(11, {ServiceAttribute()});
  Install(std::move(table));
  auto* tutorial = container->Resolve<Shared::Service::TutorialTracking::ITutorialTrackingService>();
  // The calls produce, in order: start -1, steps 1 and 2, completion -2, skip 0, then start -1 and
  // step 1 again. The second run must not go on to step 3.
  tutorial->StartTutorial();
  tutorial->CompleteStep();
  tutorial->CompleteStep();
  tutorial->CompleteTutorial();
  tutorial->SkipTutorial();
  tutorial->StartTutorial();
  tutorial->CompleteStep();
  std::vector<std::string> steps;
  for (const Seen& s : SentEvents()) steps.push_back(s.json);
  EXPECT_EQ(steps, (std::vector<std::string>{R"({"step":-1})", R"({"step":1})", R"({"step":2})", R"({"step":-2})",
                                             R"({"step":0})", R"({"step":-1})", R"({"step":1})"}));
}

TEST(EventNameFilterTest, PassesTheNamesOutsideItsSet) {
  // The set lists names to hold back: "game_start" is in it and fails, while a screen event's
  // "game_screen" is not and passes.
  EventNameFilter filter({"game_start", "tutorial"});
  EXPECT_FALSE(filter.Validate(GameStartParams()));
  EXPECT_TRUE(filter.Validate(GameScreenParams(TrackingScreen::Loading())));
}

}  // namespace
