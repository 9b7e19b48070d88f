/*
 * Checks how a tracking event turns its parameters into the flat form that is sent. Extra
 * parameters are gathered with AddParams, and the flat form puts them first and the event's own
 * parameters after them. It is built once, on first request, so the order of adding and building
 * matters in these tests.
 */
#include <gtest/gtest.h>

#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameInterruptedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameScreenParams.h"
#include "Shared/Service/Tracking/TrackingEvent/LoadingToHomeParams.h"
#include "TrackingTestSupport.h"

using namespace Shared::Service::Tracking;
using namespace Shared::Service::Tracking::TrackingEvent;
using TrackingTest::Json;

namespace {

TEST(BaseTrackingEventTest, TheFlatFormFreezesWhenFirstBuiltAndToStringBuildsIt) {
  GameScreenParams e(TrackingScreen("home"));
  e.AddParams("level", 3);
  EXPECT_EQ(e.ToString(), R"({"level":3,"screen":"home","count":0})");
  TrackingParams& flat = e.ToConvertableEvent();
  // What a modifier adds or counts afterwards is not in it.
  e.AddParams("event_timestamp", std::int64_t{1000});
  // The flat form was built by ToString above, so its count stays 0. The extra parameters remain
  // open and now hold two entries, level and event_timestamp.
  e.SetEventCount(5);
  EXPECT_EQ(&e.ToConvertableEvent(), &flat);
  EXPECT_EQ(Json(flat), R"({"level":3,"screen":"home","count":0})");
  EXPECT_EQ(e.ExParams().size(), 2u);
}

// The event's own 60 takes the first position, where the extra "extra" stood, and is not added
// again at the end.
TEST(BaseTrackingEventTest, AnOwnParameterReplacesAnExtraOneInItsPlace) {
  GameEndParams e = GameEndParams::Success(60, CrashReason::None());
  e.AddParams("total_play_time", "extra");
  e.AddParams("level", 2);
  EXPECT_EQ(Json(e.ToConvertableEvent()),
            R"({"total_play_time":60,"level":2,"win":true,"reason_to_die":"null","interupted_reason":"null"})");
  EXPECT_EQ(*e.ExParams().Find("total_play_time"), TrackingValue("extra")) << "the extra parameters keep theirs";
}

// Value objects are reduced to their text when they are added. ReasonToDie is the exception: it
// stays an object with its type name and becomes {"value":"null"} in the JSON, where the game mode
// is plain "null".
TEST(BaseTrackingEventTest, AddParamsStoresAValueObjectsTextButKeepsADieReason) {
  GameScreenParams e(TrackingScreen::Loading());
  e.AddParams("mode_game", GameMode::NullValue());
  e.AddParams("reason", ReasonToDie::NoReason());
  e.AddParams("mode_game_again", TrackingValue(GameMode("normal")));  // already boxed: still a value object
  EXPECT_EQ(*e.ExParams().Find("mode_game"), TrackingValue("null"));
  EXPECT_EQ(*e.ExParams().Find("mode_game_again"), TrackingValue("normal"));
  const auto* reason = e.ExParams().Find("reason")->TryGet<TrackingObject>();
  ASSERT_NE(reason, nullptr);
  EXPECT_EQ(reason->fullTypeName, ReasonToDie::kFullName);
  EXPECT_EQ(reason->value, "null");
  EXPECT_EQ(
      Json(e.ToConvertableEvent()),
      R"({"mode_game":"null","reason":{"value":"null"},"mode_game_again":"normal","screen":"loading","count":0})");
}

TEST(BaseTrackingEventTest, RestrictedEventsTakeOnlyTheirAllowedNames) {
  GameInterruptedParams interrupted(CrashReason::Anr(), TrackingParams{{"screen", "home"}});
  // Outside the default allowed names, so it is dropped without an error, as is the empty name
  // after it. The screen from the constructor and the event's own reason are still sent.
  interrupted.AddParams("game_start_count", 5);
  interrupted.AddParams("", 1);
  interrupted.AddParams("event_timestamp", std::int64_t{7});
  EXPECT_EQ(Json(interrupted.ToConvertableEvent()), R"({"screen":"home","event_timestamp":7,"reason":"anr"})");

  // A list given here replaces the default one: "x" is now taken, and event_timestamp, accepted
  // above, is dropped.
  GameInterruptedParams custom(CrashReason::None(), {}, {"x"});
  custom.AddParams("x", TrackingScreen("s"));
  custom.AddParams("event_timestamp", 1);
  EXPECT_EQ(Json(custom.ToConvertableEvent()), R"({"x":"s","reason":"null"})");

  LoadingToHomeParams loading(1.0f, {});
  // Of the five names, level and game_start_count are refused; the other three keep the order in
  // which they were added.
  for (const char* name : {"session_id", "event_timestamp", "level_design", "level", "game_start_count"})
    loading.AddParams(name, 1);
  EXPECT_EQ(Json(loading.ToConvertableEvent()), R"({"session_id":1,"event_timestamp":1,"level_design":1,"time":1.0})");
}

}  // namespace
