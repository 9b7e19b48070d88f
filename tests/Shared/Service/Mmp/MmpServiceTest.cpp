/*
 * These tests check how tracked events are turned into AppsFlyer events by rules from remote
 * configuration. A rule names an event, a condition over its parameters and the event to send; the
 * service reads the rules on Initialize and again at intervals. Tracking an event evaluates the
 * matching rules, and the calls are then compared. AppsFlyer() hands over the calls made since it
 * was last asked, so each comparison covers only the latest step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../Tracking/Handler/SenderFixture.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingScreen.h"

using namespace Shared::Service::Tracking;
using namespace Shared::Service::Tracking::TrackingEvent;
using Shared::Service::Mmp::MmpService;

namespace {

class MmpServiceTest : public TrackingTest::SenderFixture {};

using Calls = std::vector<std::string>;

TEST_F(MmpServiceTest, EveryRuleOfTheEventWhoseConditionHoldsSendsItsEventAndAFaultyRuleOnlyItself) {
  InstallSenders();
  PublishRules(R"([
    {"eventName": "game_end", "paramCondition": "win == true", "appsflyerEventName": "af_win"},
    {"eventName": "game_end", "paramCondition": "reason_to_die == \"eaten\"", "appsflyerEventName": "af_eaten"},
    {"eventName": "game_end", "paramCondition": "", "appsflyerEventName": "af_empty_condition"},
    {"eventName": "game_end", "appsflyerEventName": "af_no_condition"},
    {"eventName": "game_end", "paramCondition": "total_play_time", "appsflyerEventName": "af_number"},
    {"eventName": "game_end", "paramCondition": "win ==", "appsflyerEventName": "af_broken"},
    {"eventName": "game_end", "paramCondition": "true", "appsflyerEventName": ""},
    {"eventName": "Game_End", "paramCondition": "true", "appsflyerEventName": "af_other_name"},
    {"eventName": "game_end", "paramCondition": "total_play_time >= 60", "appsflyerEventName": "af_long"}])");
  // The rules are published before this call, so they are already in force for the first event
  // without any frame being run.
  mmp().Initialize();

  TrackingUtility::Track(GameEndParams::Success(90, CrashReason::None()));
  // The run was won and lasted 90, so win == true and total_play_time >= 60 both hold. One event
  // can fire several rules, in the order of the list.
  EXPECT_EQ(AppsFlyer(), (Calls{R"(sendEvent("af_win", {}))", R"(sendEvent("af_long", {}))"}));
  // The integer result and the unfinished expression are logged. Missing or empty conditions, an
  // empty target name and an event name in different case are passed over silently.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(log().Contains("MmpService->Validate: the condition total_play_time gives an integer, not a boolean"));
  EXPECT_TRUE(log().Contains("MmpService->Validate: the condition win == fails: Expression: unexpected end at 7"));

  log().Clear();
  TrackingUtility::Track(GameEndParams::Fail(ReasonToDie("eaten"), 30, CrashReason::None()));
  // A play time of 30 fails the >= 60 rule, leaving just the rule on the reason.
  EXPECT_EQ(AppsFlyer(), (Calls{R"(sendEvent("af_eaten", {}))"}));
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
}

TEST_F(MmpServiceTest, ConditionsSeeTheParametersInTheirOwnKinds) {
  // The value of "trick" is text that reads like a true condition. It must remain a string: pasted
  // into the expression it would give true, whereas here it is rejected as not boolean. "big" is 2
  // to the power of 40, beyond 32 bits.
  const TrackingParams parameters{{"win", true},
                                  {"level", 7},
                                  {"big", std::int64_t{1} << 40},
                                  {"ratio", 0.5f},
                                  {"mode_game", "normal"},
                                  {"trick", "1 == 1"},
                                  {"screen", TrackingValue(TrackingScreen::Loading())},
                                  {"none", nullptr}};
  // The logged flag separates a condition that is properly false from one that cannot be
  // evaluated, since Validate returns false for both.
  const struct {
    const char* condition;
    bool holds;
    bool logged;
  } cases[] = {
      {"win", true, false},
      {"level == 7 and big > level", true, false},
      {"ratio = 0.5", true, false},
      {"mode_game == \"normal\"", true, false},
      {"mode_game == 'normal'", true, false},
      {"trick == \"1 == 1\"", true, false},
      {"screen == none", true, false},  // a value the evaluator cannot hold is null
      {"not win", false, false},
      {"", false, false},
      {"trick", false, true},
      {"level > 'a'", false, true},
      {"missing", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    log().Clear();
    EXPECT_EQ(MmpService::Validate(parameters, c.condition), c.holds);
    EXPECT_EQ(log().Count(Engine::LogType::Error), c.logged ? 1u : 0u);
  }
}

TEST_F(MmpServiceTest, RulesAreReadAgainEveryThreeSecondsWhileThereAreNoneAndEveryTenAfter) {
  // The sample rule of the evaluator's README, as remote configuration holds it.
  const char* sample = R"([{"eventName": "game_end",
    "paramCondition": "win == true and [level] >= 5 and mode_game = \"normal\"",
    "appsflyerEventName": "af_level_win", "adjustEventToken": ""}])";
  InstallSenders();
  mmp().Initialize();
  auto win = [](int level) {
    TrackingUtility::Track(
        GameEndParams::Success(90, CrashReason::None(), TrackingParams{{"level", level}, {"mode_game", "normal"}}));
  };
  PublishRules(sample);
  // Five frames of 0.5 s make 2.5 s, just short of the 3 s re-read, so the published rule is still
  // unknown.
  Step(5, 0.5f);
  win(5);
  EXPECT_TRUE(AppsFlyer().empty());
  Step(1, 0.5f);  // 3 s
  win(5);
  // Level 4 misses [level] >= 5, so the two wins produce a single call.
  win(4);
  EXPECT_EQ(AppsFlyer(), (Calls{R"(sendEvent("af_level_win", {}))"}));

  PublishRules(R"([{"eventName": "game_end", "paramCondition": "true", "appsflyerEventName": "af_changed"}])");
  // After 9.5 s the old rule still applies; the next half second reaches the 10 s interval used
  // once rules exist.
  Step(19, 0.5f);
  win(5);
  EXPECT_EQ(AppsFlyer(), (Calls{R"(sendEvent("af_level_win", {}))"}));
  Step(1, 0.5f);  // 10 s
  win(5);
  EXPECT_EQ(AppsFlyer(), (Calls{R"(sendEvent("af_changed", {}))"}));

  PublishRules("[]");
  Step(20, 0.5f);  // read empty: back to every 3 s
  PublishRules(sample);
  Step(5, 0.5f);
  win(5);
  // The empty list has replaced the former rules, so nothing fires at 2.5 s. The half second that
  // follows shows the short interval is back.
  EXPECT_TRUE(AppsFlyer().empty());
  Step(1, 0.5f);
  win(5);
  EXPECT_EQ(AppsFlyer(), (Calls{R"(sendEvent("af_level_win", {}))"}));
}

}  // namespace
