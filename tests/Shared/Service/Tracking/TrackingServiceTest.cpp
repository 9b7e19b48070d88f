#include <gtest/gtest.h>

#include <stdexcept>

#include "Shared/Service/Tracking/EventModify/TrackingEventGooglePlayReferrerModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventStaticPropertyModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventTimeModifier.h"
#include "Shared/Service/Tracking/EventNameFilter.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GooglePlayPurchasingParams.h"
#include "Shared/Service/Tracking/TrackingEvents.h"
#include "Shared/Service/TutorialTracking/TutorialTrackingService.h"
#include "TrackingFixture.h"

using namespace Shared::Core::IoC;
using namespace Shared::Service::Tracking;
using namespace Shared::Service::Tracking::TrackingEvent;
using namespace TrackingTest;

namespace {

struct ThrowingModifier : EventModify::ITrackingEventModifyHandler, TrackingEventHandler {
  static constexpr std::string_view kFullName = "Test.ThrowingModifier";
  void Handle(ITrackingEvent& e) override {
    if (e.EventName() == "game_start") throw std::runtime_error("modifier failed");
  }
};

class TrackingServiceTest : public TrackingFixture {};

TEST_F(TrackingServiceTest, TrackBeforeTheServiceExistsIsDroppedAndNotDeliveredLater) {
  ASSERT_EQ(TrackingUtility::TrackingService(), nullptr);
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
  std::vector<const GameScreenParams*> raised;
  auto subscription = TrackingEvents::OnGameScreenTrackedEvent().Scoped([&](GameScreenParams& e) {
    raised.push_back(&e);
    EXPECT_EQ(SentEvents().size(), raised.size()) << "raised after the senders had it";
  });
  GameScreenParams screen(TrackingScreen("home"));
  TrackingUtility::Track(screen);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], &screen);
  TrackingUtility::Track(TrackingScreen::Ump());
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
  EXPECT_EQ(SentEvents()[0].widths, "il");
  EXPECT_EQ(SentEvents()[1].name, "GoogleSubscriptionParams");
  EXPECT_EQ(SentEvents()[1].json, "") << "an event without extra parameters or a flat form is passed as it is";
}

TEST_F(TrackingServiceTest, AFailingModifierEndsThatTrackAndTheNextOneRunsAgain) {
  BindingTable table;
  table.Row<ThrowingModifier, EventModify::ITrackingEventModifyHandler, TrackingEventHandler>(158,
                                                                                              {ComponentAttribute()});
  Install(std::move(table));
  EXPECT_THROW(TrackingUtility::Track(GameStartParams()), std::runtime_error);
  EXPECT_TRUE(SentEvents().empty());
  TrackingUtility::Track(TrackingScreen::Loading());
  EXPECT_EQ(SentEvents().size(), 1u);
  // The chains were gathered once: the lazy members were made on the first Track only.
  EXPECT_EQ(container.CreatedNames(), (std::vector<std::string>{"Shared.Service.Tracking.TrackingService",
                                                                "Test.ThrowingModifier", "Test.RecordingSender"}));
}

TEST_F(TrackingServiceTest, TheServiceGoingAwayLeavesTheFacadeEmpty) {
  {
    Container other;
    IoCExtensions::SetInstance(&other);
    other.Add(MakeBinding<TrackingService, ITrackingService>(
        "Shared.Service.Tracking.TrackingService", true,
        [](TrackingService* s) { TrackingUtility::SetTrackingService(s); }));
    other.FinishInstall();
    EXPECT_NE(TrackingUtility::TrackingService(), nullptr);
  }
  EXPECT_EQ(TrackingUtility::TrackingService(), nullptr);
  TrackingUtility::Track(GameStartParams());
}

TEST_F(TrackingServiceTest, TheReferrerModifierIsNotInTheChainAndAddsEmptyTexts) {
  BindingTable table;
  table.Row<EventModify::TrackingEventGooglePlayReferrerModifier, TrackingEventHandler>(160, {ComponentAttribute()});
  Install(std::move(table));
  TrackingUtility::Track(GameStartParams());
  EXPECT_EQ(SentEvents()[0].json, "{}");
  GameStartParams e;
  container.Resolve<EventModify::TrackingEventGooglePlayReferrerModifier>()->Handle(e);
  EXPECT_EQ(Json(e.ToConvertableEvent()),
            R"({"utm_source":"","utm_medium":"","utm_term":"","utm_content":"","utm_campaign":""})");
}

TEST_F(TrackingServiceTest, TheTutorialServiceNumbersItsSteps) {
  BindingTable table;
  table.Row<Shared::Service::TutorialTracking::TutorialTrackingService,
            Shared::Service::TutorialTracking::ITutorialTrackingService>(11, {ServiceAttribute()});
  Install(std::move(table));
  auto* tutorial = container.Resolve<Shared::Service::TutorialTracking::ITutorialTrackingService>();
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
  EventNameFilter filter({"game_start", "tutorial"});
  EXPECT_FALSE(filter.Validate(GameStartParams()));
  EXPECT_TRUE(filter.Validate(GameScreenParams(TrackingScreen::Loading())));
}

}  // namespace
