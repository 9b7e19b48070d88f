/*
 * Plays matches through the level manager, from BEGIN through PLAYING to a win, a lost match or an
 * exit, and checks score, countdown, boosters, tracking and saves on the way. There are two routes
 * into a match: the first start, which has no loading screen, and EnterInGame from home, which
 * waits until that screen finishes. Effects are read from records such as journal, lineUp.calls
 * and tracking. Time moves only when a test steps frames, so a delayed effect is checked by
 * stopping just short of it and then going past it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Content/GameFlow/GameFlowFixture.h"
#include "Platform/Engine/Time.h"
#include "Scripts/View/Manager/TimersManager.h"

namespace {

using namespace GameFlowTesting;
using Game::ELevelState;
using Game::TimersManager;

class LevelStateTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The countdown is static and outlives a single test, so it is reset to keep one test's timer
    // out of the next.
    TimersManager::ResetLevelTimer();
  }
  static Timer& Countdown() { return TimersManager::levelTimer(); }
  // Seconds of game time in frames of 1/60 s.
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }
  // Leaves out the game: entries, for tests that care only about the level's own states. A search
  // with rfind from position 0 can match only at the start of the string, which makes it a prefix
  // test.
  std::vector<std::string> LevelJournal() const {
    std::vector<std::string> out;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(out),
                 [](const std::string& e) { return e.rfind("level:", 0) == 0; });
    return out;
  }
};

TEST_F(LevelStateTest, AMatchStartsOnAFreshMapAtTheOriginTurnedByTheMapYaw) {
  StartFirstMatch();
  ASSERT_TRUE(level()->IsPlaying());
  Game::Map* map = level()->GetMap();
  ASSERT_NE(map, nullptr);
  Engine::Transform& t = map->transform();
  EXPECT_EQ(t.parent(), &level()->transform());
  EXPECT_NEAR(t.position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(t.position().z, 0.0f, 1e-5f);
  // Facing 40 degrees left of +z.
  EXPECT_NEAR(t.forward().x, -0.6427876f, 1e-4f);
  // The two values are -sin 40° and cos 40°. A turn to the other side would keep z and flip the
  // sign of x.
  EXPECT_NEAR(t.forward().z, 0.7660444f, 1e-4f);
  // On this route the line-up spawns in one call with the size-up included. Behind the loading
  // screen the same work is split into two calls.
  EXPECT_EQ(lineUp.calls, std::vector<std::string>{"CleanAndInit(map, bigger)"});
  // The plain match length in seconds. The extra time tests add to this number.
  EXPECT_EQ(level()->targetLevelTime(), 240);
  EXPECT_EQ(level()->GetLevelData().id, "A1");
}

// Pins the order on the first-start route: FirstEnter returns with the level at BEGIN and the
// start already tracked, and the line-up spawns only in the frames after that.
TEST_F(LevelStateTest, WithoutTheLoadingScreenTheStartIsTrackedBeforeTheMapAndPlayFollowsTheMap) {
  Build();
  Step();
  game()->FirstEnter();
  EXPECT_EQ(level()->GetLevelState(), ELevelState::BEGIN) << "never PLAYING inside the BEGIN handler";
  EXPECT_EQ(tracking.events, (std::vector<std::string>{"game_start", "screen:ready"}));
  EXPECT_TRUE(lineUp.calls.empty());
  StepUntilPlaying();
  EXPECT_EQ(lineUp.calls, std::vector<std::string>{"CleanAndInit(map, bigger)"});
  // Compares the dumped text, so the order of the keys and the form of the numbers count as well
  // as the values.
  EXPECT_EQ(Engine::Json::Dump(interrupt->context),
            R"({"level":1,"mode_game":"normal","screen":"ready","area":"City","game_start_count":1})")
      << "written again with the start counted";
  EXPECT_FALSE(gameEndTracked->Get());
  auto mode = Shared::Service::Tracking::TrackingUtility::GetTrackingProperty("mode_game");
  // Asserted because the next line dereferences it.
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->PropertyValue().ToText(), "normal");
}

// Two conditions hold the match at BEGIN here, the open loading screen and the missing player's
// vortel. The test lifts them one at a time to show that the first is not enough.
TEST_F(LevelStateTest, BehindTheLoadingScreenTheMatchWaitsForTheScreenAndThePlayersVortel) {
  TutorialSaveData::I()->SetFirstIngameEnterred(true);
  CommonSaveData::I()->SetFirstPlayed(true);
  Build();
  Step();
  game()->FirstEnter();
  // Withheld before the match is entered, so that the later Finish cannot start play on its own.
  lineUp.hasMainVortel = false;
  game()->EnterInGame();
  Step(3);
  EXPECT_EQ(lineUp.calls, std::vector<std::string>{"CleanAndInit(map)"}) << "spawned without the size-up";
  EXPECT_TRUE(tracking.events.empty()) << "the start is tracked once the screen closes";
  loadingToGame()->Finish();
  Step(3);
  EXPECT_EQ(level()->GetLevelState(), ELevelState::BEGIN) << "no vortel yet";
  // Taken just before play starts, so the restart shows as one more showing however many came
  // earlier.
  const int ingameShowings = Shown::Of("IngameMenu");
  lineUp.hasMainVortel = true;
  Step();
  EXPECT_TRUE(level()->IsPlaying());
  // The size-up left out of the first call is made up for when play starts, as a second call on
  // the same line-up.
  EXPECT_EQ(lineUp.calls, (std::vector<std::string>{"CleanAndInit(map)", "CheckUseBoosterBiggerAtBegin"}));
  EXPECT_EQ(tracking.events, (std::vector<std::string>{"game_start", "screen:ready"}));
  EXPECT_EQ(Shown::Of("IngameMenu"), ingameShowings + 1) << "the in-game screen restarts";
}

TEST_F(LevelStateTest, TheLevelRowWrapsAndTheAIBotSwitchPicksTheOtherTable) {
  struct Row {
    bool aiBot;
    int savedLevel;
    const char* id;
  };
  // Both tables repeat after ten rows, so the row is (level - 1) % 10 + 1: level 10 gives 10,
  // level 11 gives 1 and level 23 gives 3. The switch changes the table and leaves this sum alone.
  const Row rows[] = {{false, 1, "A1"},  {false, 10, "A10"}, {false, 11, "A1"},
                      {false, 23, "A3"}, {true, 10, "B10"},  {true, 11, "B1"}};
  StartFirstMatch();
  for (const Row& r : rows) {
    // Names the failing row, for example "11 B" for level 11 with the switch on.
    SCOPED_TRACE(std::to_string(r.savedLevel) + (r.aiBot ? " B" : " A"));
    aiBot->on = r.aiBot;
    CommonSaveData::I()->SetLevel(r.savedLevel);
    // Leaves the match still playing from StartFirstMatch or from the previous pass. The switch
    // and the level are set before the next match begins, so that it picks them up.
    level()->Exit();
    game()->EnterInGame();
    loadingToGame()->Finish();
    StepUntilPlaying();
    EXPECT_EQ(level()->GetLevelData().id, r.id);
    // The area is the normal table's, whichever table plays.
    EXPECT_EQ(interrupt->context["area"], "City");
  }
}

TEST_F(LevelStateTest, AScoreReachedBeforeTheFirstTouchWinsHalfASecondLater) {
  StartFirstMatch();
  // Nothing has touched the screen, so the clock is not running. The win below therefore does not
  // depend on it.
  EXPECT_FALSE(Countdown().IsActive());
  level()->AddCore(10);  // the first row's target
  // 0.45 s is 27 frames, just short of the half second, and the 6 frames after it reach 33, just
  // past it.
  StepSeconds(0.45f);
  EXPECT_TRUE(level()->IsPlaying());
  StepSeconds(0.1f);
  EXPECT_EQ(level()->GetLevelState(), ELevelState::WIN);
  EXPECT_EQ(Shown::Of("WinMenu"), 1);
  EXPECT_EQ(LevelJournal(), (std::vector<std::string>{"level:BEGIN", "level:PLAYING", "level:WIN"}));
}

TEST_F(LevelStateTest, PointsOutsidePlayCountButNeverWin) {
  Build();
  std::vector<std::pair<int, int>> scores;
  auto subscription =
      Game::LevelManager::OnScoreChanged().Scoped([&](int s, int added) { scores.emplace_back(s, added); });
  // Far beyond the first row's target of 10, yet the level is still at NONE because the match was
  // never entered.
  level()->AddCore(500);
  level()->AddCore(-20);
  // Twice the half-second win delay, so a win that had been scheduled would have shown by now.
  StepSeconds(1.0f);
  EXPECT_EQ(level()->score(), 480);
  // Each event carries the new total and the change, and a negative change is passed on as it is:
  // 500 - 20 = 480.
  EXPECT_EQ(scores, (std::vector<std::pair<int, int>>{{500, 500}, {480, -20}}));
  EXPECT_EQ(level()->GetLevelState(), ELevelState::NONE);
  EXPECT_EQ(Shown::Of("WinMenu"), 0);
}

// The rate is the score divided by the row's target of 10, so 5 points give 0.5 and 10 give 1.
TEST_F(LevelStateTest, TheScoreRateIsClampedToTheGauge) {
  StartFirstMatch();
  const std::pair<int, float> cases[] = {{0, 0.0f}, {5, 0.5f}, {10, 1.0f}};
  int total = 0;
  for (const auto& [score, rate] : cases) {
    // AddCore takes a change and not a total, so the calls add 0, 5 and 5. No frame passes in
    // between, so the pending win cannot end the match.
    level()->AddCore(score - total);
    total = score;
    EXPECT_FLOAT_EQ(level()->GetScoreRate(), rate) << score;
  }
}

// One row of the extra time table: whether the booster was chosen and how many are in stock, then
// the expected match length in seconds, the stock left and whether the choice remains.
struct ExtraTimeCase {
  const char* name;
  bool chosen;
  int stock;
  int length;
  int stockAfter;
  bool stillChosen;
};

class ExtraTimeTest : public LevelStateTest, public ::testing::WithParamInterface<ExtraTimeCase> {};

TEST_P(ExtraTimeTest, TheExtraTimeBoosterIsSpentOnceAtTheStartWhenChosenAndInStock) {
  const ExtraTimeCase& c = GetParam();
  Stock(EPowerUpType::MORE_TIME, c.stock);
  Build();
  // Chosen before the first match begins, since the booster is spent during that start.
  if (c.chosen) Game::BoosterManager::I()->GetSelectBoosters().push_back(EPowerUpType::MORE_TIME);
  Step();
  game()->FirstEnter();
  StepUntilPlaying();
  EXPECT_EQ(level()->targetLevelTime(), c.length);
  EXPECT_EQ(Game::BoosterManager::I()->GetBoosterData(EPowerUpType::MORE_TIME).amount, c.stockAfter);
  const auto& chosen = Game::BoosterManager::I()->GetSelectBoosters();
  // Spending removes the booster from the chosen list. With none in stock, the choice stays in the
  // list and the match keeps its 240 s.
  EXPECT_EQ(std::count(chosen.begin(), chosen.end(), EPowerUpType::MORE_TIME), c.stillChosen ? 1 : 0);
  // Read from the row itself: 2 to 1 means spent, while 0 to 0 and 2 to 2 do not. Only a spent
  // booster may leave a tracking event, and then exactly one.
  const bool spent = c.stockAfter < c.stock;
  ASSERT_EQ(tracking.resources.size(), spent ? 1u : 0u);
  if (spent) {
    EXPECT_EQ(tracking.resources[0].type, "spent");
    EXPECT_EQ(tracking.resources[0].currency, "booster_plus_time");
    // The amount is the seconds gained, 270 - 240 = 30, and not the number of boosters used.
    EXPECT_EQ(tracking.resources[0].amount, 30);
    EXPECT_EQ(tracking.resources[0].source, "pre_play");
  }
}

INSTANTIATE_TEST_SUITE_P(GameFlow, ExtraTimeTest,
                         ::testing::Values(ExtraTimeCase{"ChosenInStock", true, 2, 270, 1, false},
                                           ExtraTimeCase{"ChosenNoneInStock", true, 0, 240, 0, true},
                                           ExtraTimeCase{"InStockNotChosen", false, 2, 240, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelStateTest, TheCountdownTicksOnlyWhilePlayingAndEndsTheMatchAtZero) {
  TutorialSaveData::I()->SetFirstIngameEnterred(true);
  CommonSaveData::I()->SetFirstPlayed(true);
  Build();
  Step();
  game()->FirstEnter();
  game()->EnterInGame();
  // Started by hand while the level is at BEGIN, to show that even an active countdown stands
  // still until play begins.
  Countdown().StartTimer(3);
  StepSeconds(2.0f);
  EXPECT_EQ(Countdown().GetRemainTime(), 3) << "BEGIN, behind the loading screen";
  loadingToGame()->Finish();
  StepUntilPlaying();
  StepSeconds(0.5f);
  EXPECT_LT(Countdown().GetRemainTime(), 3);
  // Together with the half second above this makes 3.5 s of play, past the 3 s on the clock.
  StepSeconds(3.0f);
  EXPECT_EQ(level()->GetLevelState(), ELevelState::TIME_UP);
  EXPECT_FALSE(Countdown().IsActive());
}

TEST_F(LevelStateTest, PlayTimeRunsWhilePlayingAndStopsWhilePaused) {
  StartFirstMatch();
  // Discards the play time gathered while the match was starting, so the sums below begin at zero.
  CommonSaveData::I()->SetTotalPlayTime(0.0f);
  StepSeconds(1.0f);
  // The tolerance of 0.02 s is a little more than one frame of 1/60 s, so being one frame off
  // passes and two do not.
  EXPECT_NEAR(CommonSaveData::I()->totalPlayTime(), 1.0f, 0.02f);
  game()->Pause();
  StepSeconds(1.0f);
  EXPECT_NEAR(CommonSaveData::I()->totalPlayTime(), 1.0f, 0.02f);
  game()->UnPause();
  StepSeconds(0.5f);
  EXPECT_NEAR(CommonSaveData::I()->totalPlayTime(), 1.5f, 0.02f);
}

TEST_F(LevelStateTest, TheLoseScreenFollowsOneSecondOfRealTimeAfterTimeUpEvenAtTimeScaleZero) {
  StartFirstMatch();
  // Scaled time now stands still, so the screen can appear only if its delay counts real time.
  Engine::Time::SetTimeScale(0.0f);
  level()->TimeUp();
  // 58 frames are about 0.97 s, and the 3 after them make about 1.02 s, so the two checks close in
  // on the one-second delay from both sides.
  Step(58);
  EXPECT_EQ(Shown::Of("LoseMenu"), 0);
  Step(3);
  // The time scale is global, so it is put back before the last check.
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(Shown::Of("LoseMenu"), 1);
}

TEST_F(LevelStateTest, ExitResetsSavesReleasesTheMapAndGoesHomeBeforeItIsAnnounced) {
  StartFirstMatch();
  level()->AddCore(3);
  StepSeconds(1.0f);
  Engine::SceneObject* mapObject = &level()->GetMap()->sceneObject();
  // A Ref reads as empty once its object is gone, which lets the test see the release without
  // touching the old object.
  Engine::Ref<Engine::SceneObject> map(mapObject);
  journal.clear();
  level()->Exit();
  // The game is already at HOME when the level's EXIT is announced, so listeners to EXIT find the
  // state changed.
  EXPECT_EQ(journal, (std::vector<std::string>{"game:HOME", "level:EXIT"}));
  EXPECT_EQ(level()->score(), 0);
  EXPECT_EQ(CommonSaveData::I()->totalPlayTime(), 0.0f);
  EXPECT_EQ(level()->GetMap(), nullptr);
  // The level manager lets go of the map at once, but the object itself is checked only after a
  // frame.
  Step();
  EXPECT_FALSE(map) << "released";
  // What was saved reads back with the play time reset.
  CommonSaveData::I()->SetTotalPlayTime(99.0f);
  SaveIO::I().Load(true, false);
  EXPECT_EQ(CommonSaveData::I()->totalPlayTime(), 0.0f);
}

// One row per way of ending a match: the calls to make, the state that must hold, how often each
// end screen shows, and the full journal from the end on.
struct EndCase {
  const char* name;
  void (*end)(Game::LevelManager&);
  ELevelState state;
  int wins, loses;
  std::vector<std::string> ends;
};

class MatchEndTest : public LevelStateTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MatchEndTest, AMatchEndsOnce) {
  const EndCase& c = GetParam();
  StartFirstMatch();
  journal.clear();
  c.end(*level());
  // Longer than both the half-second win delay and the one-second lose delay, so a late second
  // screen would be counted.
  StepSeconds(1.5f);
  EXPECT_EQ(level()->GetLevelState(), c.state);
  EXPECT_EQ(Shown::Of("WinMenu"), c.wins);
  EXPECT_EQ(Shown::Of("LoseMenu"), c.loses);
  EXPECT_EQ(journal, c.ends);
}

INSTANTIATE_TEST_SUITE_P(GameFlow, MatchEndTest,
                         ::testing::Values(EndCase{"AWinPendingAtTimeUpIsDropped",
                                                   [](Game::LevelManager& l) {
                                                     // Meets the target and so schedules a win, but
                                                     // TimeUp in the same frame ends the match first and
                                                     // the win screen never shows.
                                                     l.AddCore(100);
                                                     l.TimeUp();
                                                   },
                                                   ELevelState::TIME_UP,
                                                   0,
                                                   1,
                                                   {"level:TIME_UP"}},
                                           EndCase{"AnEatingAfterTheWinIsIgnored",
                                                   [](Game::LevelManager& l) {
                                                     // A direct Win changes the state at once, without
                                                     // the delay of a win by score, so the Eaten after it
                                                     // finds the match already over.
                                                     l.Win();
                                                     l.Eaten();
                                                   },
                                                   ELevelState::WIN,
                                                   1,
                                                   0,
                                                   {"level:WIN"}},
                                           EndCase{"NoOtherEndAfterTheEating",
                                                   [](Game::LevelManager& l) {
                                                     l.Eaten();
                                                     l.Win();
                                                     l.TimeUp();
                                                   },
                                                   ELevelState::EATEN,
                                                   0,
                                                   1,
                                                   {"level:EATEN"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelStateTest, ALoseScreenDueAfterTheMatchWasLeftStaysClosed) {
  StartFirstMatch();
  level()->Eaten();
  // Leaves within the one-second delay of the lose screen, which must then not open over the home
  // screen.
  level()->Exit();
  StepSeconds(1.5f);
  EXPECT_EQ(Shown::Of("LoseMenu"), 0);
}

TEST_F(LevelStateTest, ARestartSpawnsOneLineUpOnAFreshMapAndAnnouncesBeginTwice) {
  StartFirstMatch();
  // Watches the first map so that its release can be confirmed once the new match is playing.
  Engine::Ref<Game::Map> first(level()->GetMap());
  level()->AddCore(4);
  level()->TimeUp();
  lineUp.calls.clear();
  journal.clear();
  level()->Restart();
  EXPECT_EQ(journal, (std::vector<std::string>{"level:BEGIN", "level:BEGIN"}));
  EXPECT_TRUE(lineUp.calls.empty()) << "nothing spawns on the released map";
  EXPECT_EQ(level()->score(), 0);
  StepUntilPlaying();
  // BEGIN was announced twice, yet only one line-up is spawned, and on the new map.
  EXPECT_EQ(lineUp.calls, std::vector<std::string>{"CleanAndInit(map, bigger)"});
  EXPECT_FALSE(first);
  EXPECT_NE(level()->GetMap(), nullptr);
}

TEST_F(LevelStateTest, HalfTimeExtraTimeGoesToTheMatchAndTheRunningCountdown) {
  Stock(EPowerUpType::MORE_TIME, 1);
  StartFirstMatch();
  // Gives the booster a running countdown to extend, with 240 s on it.
  Countdown().StartTimer(level()->targetLevelTime());
  std::vector<float> updates;
  auto subscription = Countdown().OnTimerUpdated.Scoped([&](float remaining) { updates.push_back(remaining); });
  level()->CheckUseBoosterMoreTimeAtHalfTime(20);
  level()->CheckUseBoosterMoreTimeAtHalfTime(20);  // none left
  // Only the first call finds a booster, so the length grows once, 240 + 20 = 260. No frame is
  // stepped between, so the single update of 260 comes from the booster and not from ticking.
  EXPECT_EQ(level()->targetLevelTime(), 260);
  EXPECT_EQ(updates, std::vector<float>{260.0f});
  ASSERT_EQ(tracking.resources.size(), 1u);
  EXPECT_EQ(tracking.resources[0].amount, 20);
  EXPECT_EQ(tracking.resources[0].source, "half_time");
}

}  // namespace

namespace {

TEST_F(LevelStateTest, AMatchRunsWithoutTheInterruptServiceAndTheAIBotSwitch) {
  // Leaves both optional services unbound, so each place that would use them has to cope without.
  Build({.interrupt = false, .aiBot = false});
  Step();
  game()->FirstEnter();
  StepUntilPlaying();
  ASSERT_TRUE(level()->IsPlaying());
  EXPECT_EQ(level()->GetLevelData().id, "A1") << "an unbound switch reads off";
  // There is no service to receive this, so the check is simply that the call returns and the
  // match can still be left.
  game()->UpdateGameInterruptScreen("home");
  level()->Exit();
  EXPECT_EQ(game()->GetGameState(), Game::EGameState::HOME);
}

}  // namespace
