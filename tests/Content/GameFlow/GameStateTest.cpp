/*
 * Drives the game manager through its states on a built scene and checks what it announces, which
 * menus and cameras are up, and what it leaves in the save flags. The state tests share one order
 * of calls: save flags first, then Build, then one Step to start the manager, and then FirstEnter
 * to leave LOADING. Entering a match from home adds a loading screen that has to finish before
 * play begins. The remaining tests cover the interrupt context, pausing, the debug flag and asset
 * handles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/GameFlow/GameFlowFixture.h"
#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Shared/Service/Ump/GameInterruptScreen.h"
#include "UtilityFramework/Device/DeviceManager.h"

namespace {

using namespace GameFlowTesting;
using Game::EGameState;
using Game::ELevelState;

class GameStateTest : public GameFlowTest {};

// One row of the announcement table: the two save flags written before Build, the action to run,
// and what must be true afterwards.
struct Announcements {
  const char* name;
  bool enteredMatchBefore;
  bool playedBefore;
  // From the scene's first frame on (the LOADING state).
  void (*act)(GameStateTest&);
  // Compared with the whole journal, so an extra, lost or reordered announcement fails the row.
  std::vector<std::string> expected;
  EGameState finalState;
  int loadingToGameShowings;
};

class AnnouncementTest : public GameStateTest, public ::testing::WithParamInterface<Announcements> {};

// When one state change happens inside another, the journal holds the state finally reached twice
// and has no entry for the state that was being entered. That is why ReturningPlayer expects
// LOADING and then HOME, HOME.
TEST_P(AnnouncementTest, NestedTransitionsAnnounceTheFinalStateTwiceAndNeverTheOneThatNested) {
  const Announcements& c = GetParam();
  TutorialSaveData::I()->SetFirstIngameEnterred(c.enteredMatchBefore);
  CommonSaveData::I()->SetFirstPlayed(c.playedBefore);
  Build();
  // The action runs from LOADING, so rows that do not clear the journal expect it to begin with
  // game:LOADING.
  Step();  // the game manager starts
  c.act(*this);
  EXPECT_EQ(journal, c.expected);
  EXPECT_EQ(game()->GetGameState(), c.finalState);
  EXPECT_EQ(Shown::Of("LoadingToGameMenu"), c.loadingToGameShowings);
}

// The first two rows run the same FirstEnter and differ only in the flags: both true ends at HOME,
// both false goes straight into a match. In the second, level:BEGIN precedes both INGAME entries
// because the level begins inside the transition.
INSTANTIATE_TEST_SUITE_P(GameFlow, AnnouncementTest,
                         ::testing::Values(Announcements{"ReturningPlayer",
                                                         true,
                                                         true,
                                                         [](GameStateTest& t) { t.game()->FirstEnter(); },
                                                         {"game:LOADING", "game:HOME", "game:HOME"},
                                                         EGameState::HOME,
                                                         0},
                                           Announcements{"FirstStartEverBeginsTheMatchInside",
                                                         false,
                                                         false,
                                                         [](GameStateTest& t) { t.game()->FirstEnter(); },
                                                         {"game:LOADING", "level:BEGIN", "game:INGAME", "game:INGAME"},
                                                         EGameState::INGAME,
                                                         0},
                                           Announcements{"HomeToAMatch",
                                                         true,
                                                         true,
                                                         [](GameStateTest& t) {
                                                           t.game()->FirstEnter();
                                                           // Drops the entries from LOADING and the way home,
                                                           // leaving only what EnterInGame causes.
                                                           t.journal.clear();
                                                           // Nothing nests on this route, so INGAME is
                                                           // announced once, and the loading screen shows once
                                                           // where the first start shows none.
                                                           t.game()->EnterInGame();
                                                         },
                                                         {"level:BEGIN", "game:INGAME"},
                                                         EGameState::INGAME,
                                                         1},
                                           Announcements{"HomeWhileAtHome",
                                                         true,
                                                         true,
                                                         [](GameStateTest& t) {
                                                           t.game()->FirstEnter();
                                                           t.journal.clear();
                                                           // Both ways of asking for HOME are tried while
                                                           // already there. The empty expected list means that
                                                           // neither announces anything.
                                                           t.game()->SetGameState(EGameState::HOME);
                                                           t.game()->EnterHome();
                                                         },
                                                         {},
                                                         EGameState::HOME,
                                                         0}),
                         [](const ::testing::TestParamInfo<Announcements>& info) {
                           return std::string(info.param.name);
                         });

// No flag is set here, so FirstEnter takes the first-start route: it opens the in-game menu
// instead of the home menu.
TEST_F(GameStateTest, TheFirstStartMarksBothFlagsSoTheNextStartGoesHome) {
  Build();
  Step();
  EXPECT_EQ(Shown::Of("LoadingMenu"), 1);
  game()->FirstEnter();
  // These are the two flags that the ReturningPlayer row sets to true to reach HOME, so marking
  // them is what sends the next start there.
  EXPECT_TRUE(TutorialSaveData::I()->firstIngameEnterred());
  EXPECT_TRUE(CommonSaveData::I()->firstPlayed());
  EXPECT_FALSE(UIManager::IsShowing("UI/LoadingMenu"));
  EXPECT_TRUE(UIManager::IsShowing("UI/IngameMenu"));
  // The cameras swap roles: the main one is active in a match and the diorama one at home, where
  // the next test expects the opposite pair.
  EXPECT_TRUE(scene.mainCamera->sceneObject().activeSelf());
  EXPECT_FALSE(scene.dioramaCamera->sceneObject().activeSelf());
}

TEST_F(GameStateTest, AMatchEnteredFromHomeWaitsForTheLoadingToGameScreenWhichHidesWhenFilled) {
  TutorialSaveData::I()->SetFirstIngameEnterred(true);
  CommonSaveData::I()->SetFirstPlayed(true);
  Build();
  Step();
  game()->FirstEnter();
  EXPECT_TRUE(UIManager::IsShowing("UI/HomeMenu"));
  EXPECT_FALSE(scene.mainCamera->sceneObject().activeSelf());
  EXPECT_TRUE(scene.dioramaCamera->sceneObject().activeSelf());

  game()->EnterInGame();
  ASSERT_TRUE(loadingToGame()->pending) << "the bar was started";
  // Lets frames pass to show that time alone does not release the match. Finish does that.
  Step(5);
  EXPECT_EQ(level()->GetLevelState(), ELevelState::BEGIN) << "held while the screen shows";
  loadingToGame()->Finish();
  EXPECT_FALSE(UIManager::IsShowing("UI/LoadingToGameMenu"));
  // The screen hides within the Finish call itself, while reaching PLAYING can take further
  // frames.
  StepUntilPlaying();
  EXPECT_TRUE(level()->IsPlaying());
  EXPECT_FALSE(UIManager::IsShowing("UI/HomeMenu"));
}

TEST_F(GameStateTest, TheInterruptScreenReplacesOnlyTheScreenKey) {
  Build();
  // Seeds keys beside "screen" so that the comparison of the whole object shows they survive the
  // update and that no key is added.
  interrupt->context = {{"level", 4}, {"session_id", 17}, {"screen", "home"}};
  game()->UpdateGameInterruptScreen("shop_skin");
  EXPECT_EQ(interrupt->context, Engine::JsonValue({{"level", 4}, {"session_id", 17}, {"screen", "shop_skin"}}));
  // The consent step's screen goes through the same door once the scene is built.
  Shared::Service::Ump::GameInterruptScreen::Update("ump");
  EXPECT_EQ(interrupt->context["screen"], "ump");
  EXPECT_EQ(interrupt->context["session_id"], 17);
}

TEST_F(GameStateTest, PauseStopsTheListenerAndTheDebugFlagDrivesTheFrameRateDisplay) {
  Build();
  game()->Pause();
  EXPECT_TRUE(game()->IsPause());
  EXPECT_TRUE(Engine::AudioListener::pause());
  game()->UnPause();
  EXPECT_FALSE(game()->IsPause());
  EXPECT_FALSE(Engine::AudioListener::pause());
  // Set before the first Step on purpose: the manager's start clears the debug flag, and the frame
  // rate display has to follow it both ways.
  game()->SetDebug(true);
  EXPECT_TRUE(DeviceManager::I()->showFPS());
  Step();  // the start switches it off again
  EXPECT_FALSE(game()->IsDebug());
  EXPECT_FALSE(DeviceManager::I()->showFPS());
}

TEST_F(GameStateTest, LoadingAndGoingHomeWarmTheLevelMapWithoutKeepingAnything) {
  Build();
  // Counted before the manager starts, so a handle that its start opens and keeps would raise the
  // number.
  const int before = Engine::Addressables::liveHandleCount();
  Step();
  EXPECT_NE(Engine::Templates::Load("TestMap"), nullptr);
  // An equal count would also result from a handle taken and given back, so the log is searched as
  // well for a trace of such a load.
  EXPECT_EQ(Engine::Addressables::liveHandleCount(), before);
  EXPECT_FALSE(log().Contains("Addressables")) << "warming a template is no asset load";
}

}  // namespace
