/*
 * Tests the interruption context, a stored JSON object about the current run, and the event that
 * reports it at the next start. At start the previous run's context is sent with the exit reason,
 * and afterwards the new session's id is written into it. The game reads the context, changes it
 * and hands it back, while session changes may come from another thread, so the tests also check
 * that neither write loses the other.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "Platform/Engine/Prefs.h"
#include "Shared/Service/Session/SessionFixture.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"

using namespace SessionTest;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view kInterrupted = "game_interupted";

class GameInterruptServiceTest : public SessionFixture {
 protected:
  // As the game's screens do it: read the context, set the screen, hand it back.
  void ShowScreen(const std::string& screen) {
    Engine::JsonValue data = interrupts().GetGameInterruptedData();
    data["screen"] = screen;
    interrupts().PrepareGameInterrupt(data);
  }
  Engine::JsonValue Stored() {
    return container->Resolve<Shared::Repository::GameInterrupt::GameInterruptRepository>()->Get().value();
  }
};

TEST_F(GameInterruptServiceTest, AFirstStartSendsOnlyTheReasonAndTheTimestamp) {
  StartUp();
  auto sent = Sent(kInterrupted);
  ASSERT_EQ(sent.size(), 1u);
  // The event goes out before the session id is stored, so the empty context adds no parameter.
  EXPECT_EQ(sent[0].size(), 2u);
  EXPECT_EQ(sent[0]["reason"], "null");
  EXPECT_EQ(sent[0]["event_timestamp"], kNowMs);
  // The first session is already in the context.
  EXPECT_EQ(Stored()["session_id"], kNowMs);
}

TEST_F(GameInterruptServiceTest, TheNextStartReportsThePreviousRunsContextWithItsExitReason) {
  StartUp();
  ShowScreen("game_play");
  const std::int64_t firstSession = sessions().SessionId();

  Engine::Clock::Advance(1h);
  // Set before StartAgain, because the new run reports this reason while starting.
  bridge().facts().exitReason = Shared::Service::Crash::AndroidCrashReasonResolver::ReasonLowMemory;
  TrackingTest::SentEvents().clear();
  StartAgain();
  auto sent = Sent(kInterrupted);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["screen"], "game_play");
  EXPECT_EQ(sent[0]["session_id"], firstSession);
  // The id is a millisecond time, too large for 32 bits, so it has to be sent as a long.
  EXPECT_EQ(WidthOf(kInterrupted, "session_id"), 'l');
  EXPECT_EQ(sent[0]["reason"], "low_memory");

  // Then the new run's session takes the context's id; its screens follow.
  EXPECT_NE(sessions().SessionId(), firstSession);
  EXPECT_EQ(Stored()["session_id"], sessions().SessionId());
  EXPECT_EQ(Stored()["screen"], "game_play");
  EXPECT_EQ(Engine::Prefs::GetInt("session_count"), 2);
}

TEST_F(GameInterruptServiceTest, ANewSessionReportedFromAnotherThreadDoesNotUndoTheGamesWrite) {
  StartUp();
  FromUiThread([](auto& l) { l.onActivityPaused(kPlayer); });
  Step();
  Engine::Clock::Advance(400s);
  // The game holds the context it read while the Java side reports the return.
  Engine::JsonValue data = interrupts().GetGameInterruptedData();
  FromUiThread([](auto& l) { l.onActivityResumed(kPlayer); });
  data["screen"] = "home";
  // The data still carries the old session id. The new id is applied in the Step below, after this
  // write; applied at once from the other thread, it would be overwritten here.
  interrupts().PrepareGameInterrupt(data);
  Step();
  EXPECT_NE(sessions().SessionId(), kNowMs);
  EXPECT_EQ(Stored()["session_id"], sessions().SessionId());
  EXPECT_EQ(Stored()["screen"], "home");
}

TEST_F(GameInterruptServiceTest, UpdateWithCopiesTheNamedParametersOfAGameStart) {
  StartUp();
  ShowScreen("pre_play");
  Shared::Service::Tracking::TrackingEvent::GameStartParams start;
  start.AddParams("level", 7);
  start.AddParams("mode_game", "normal");
  // Here level is copied, area is named but absent and is skipped, and mode_game is present but
  // not named and stays out.
  interrupts().UpdateWith(start, {"level", "area"});
  EXPECT_EQ(Stored(), Engine::JsonValue::parse(R"({"session_id":1767225600123,"screen":"pre_play","level":7})"));
  EXPECT_THROW(interrupts().PrepareGameInterrupt(Engine::JsonValue::array()), std::invalid_argument);
}

}  // namespace
