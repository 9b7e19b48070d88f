/*
 * Tests the views that cover the game: the ad break, the message shown when no ad is available,
 * and the tutorial. The ad tests run the game's own show routines on a separate host object and
 * script the outcome of each ad in advance. Most checks depend on time, so the waits are placed
 * just before and just after a limit. Some tests stop game time to show that a view keeps to real
 * time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Content/UI/GamePopupFixture.h"
#include "Platform/Engine/Files.h"
#include "Shared/Service/Ads/AdPlacement.h"

namespace {

using namespace GamePopupTesting;
using Game::AdsBreakMenu;
using Game::BlockNoAdsPopup;
using Game::TutorialMenu;
using TestSupport::AdShow;

// Has no behaviour of its own; it only gives the ad routines an object to run on that is not one
// of the covers under test.
class Screen : public Engine::Behaviour {
  ENGINE_COMPONENT("GamePopupTesting.Screen")
};

class CoversTest : public GamePopupTest {
 public:
  // Hides the base version and calls it first. Tests that start a routine depend on the host
  // created here.
  void Build() {
    GamePopupTest::Build();
    host = Engine::SceneObject::Create("Screen")->AddComponent<Screen>();
    Step();
  }
  static Game::GameManager::Placement At(const std::string& name) {
    return std::make_shared<Shared::Service::Ads::AdPlacement>(name);
  }
  Screen* host = nullptr;
};

TEST_F(CoversTest, TheAdBreakCountsAsAScreenOnlyOnceUpForASecondOfGameTime) {
  struct Case {
    const char* what;
    float adSeconds;
    std::vector<std::string> screens;
  };
  const Case cases[] = {
      {"an ad over within the first second", 0.9f, {}},
      {"an ad over after it", 1.5f, {"ads_break"}},
  };
  Build();
  AdsBreakUnlock(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TakeScreens();
    // Clears the screen name left by the previous case, because an ad that ends early is expected
    // to leave it empty.
    interrupt->context = Engine::JsonValue::object();
    // The length is converted at ten steps a second: 0.9 becomes 9 and 1.5 becomes 15.
    ads->interstitial.shows.push_back(AdShow::After(static_cast<int>(c.adSeconds * 10.0f)));
    host->StartRoutine(game()->CRShowFS(At("game_end"), "game_end", nullptr));
    ASSERT_TRUE(UIManager::IsShowing("UI/AdsBreakMenu"));
    Wait(c.adSeconds + 0.2f);
    EXPECT_FALSE(UIManager::IsShowing("UI/AdsBreakMenu"));
    // Waits past the one-second mark even for the short ad, so a screen report that was still
    // pending after the break closed would show up here.
    Wait(1.0f);
    EXPECT_EQ(TakeScreens(), c.screens);
    EXPECT_EQ(InterruptScreen(), c.screens.empty() ? "" : "ads_break");
  }
}

TEST_F(CoversTest, TheAdBreakTakesItsLengthFromTheRemoteRule) {
  Build();
  EXPECT_EQ(AdsBreakMenu::I()->GetTimeDisplay(), 2.0f);
  // The whole configuration is loaded and only one entry changed, so the other repositories keep
  // their values when the file is written back.
  Engine::JsonValue configs =
      Engine::Json::Parse(Engine::Resources::LoadText("Repository/RemoteConfigConfigurations").value_or("{}"))
          .value_or(Engine::JsonValue::object());
  configs["Shared.Repository.Ads.AdsBreakConfigRepository"]["default_value"] = R"({"unlock":true,"time_display":5})";
  resources.Write("Repository/RemoteConfigConfigurations.json", Engine::Json::Dump(configs));
  // Must follow the write and precede Show(): repositories already created would keep the old
  // rule, and the menu is expected to report 5 once it is shown.
  Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  AdsBreakMenu::I()->Show();
  EXPECT_EQ(AdsBreakMenu::I()->GetTimeDisplay(), 5.0f);
}

TEST_F(CoversTest, TheNoAdsMessageHidesItselfAfterTwoRealSecondsAndASecondFailureOnlyReplacesItsText) {
  Build();
  Engine::Time::SetTimeScale(0.0f);
  ads->reward.shows = {AdShow::Fail("No ads right now"), AdShow::Fail("No connection")};
  host->StartRoutine(game()->CRShowRV(At("pre_play"), nullptr));
  Step();
  BlockNoAdsPopup* popup = BlockNoAdsPopup::I();
  ASSERT_TRUE(popup->IsShowing());
  EXPECT_EQ(popup->messageText->text(), "No ads right now");

  // The second failure comes about one second in. If it restarted the timeline, the message would
  // last until about three seconds and still be showing at the last check.
  Wait(1.0f);
  host->StartRoutine(game()->CRShowRV(At("pre_play"), nullptr));
  Step();
  EXPECT_EQ(popup->messageText->text(), "No connection");
  // Still the first timeline: it ends 2 s after the first show.
  Wait(0.8f);
  EXPECT_TRUE(popup->IsShowing());
  Wait(0.2f);
  EXPECT_FALSE(popup->IsShowing());
  // Hiding must also leave the message transparent and at its starting scale, ready for the next
  // showing.
  EXPECT_EQ(popup->messageGroup->alpha(), 0.0f);
  EXPECT_EQ(popup->messageGroup->transform().localScale().x, BlockNoAdsPopup::kGrowScale);
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(CoversTest, TheNoAdsMessageStartsOverOnEveryShowing) {
  Build();
  BlockNoAdsPopup* popup = BlockNoAdsPopup::I();
  // The second round would fail if the first left its elapsed time behind. Both limits are close
  // to two seconds: still showing at 1.9, gone by 2.1.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    popup->Show({std::string("Try again")});
    Step();
    EXPECT_TRUE(popup->IsShowing());
    Wait(1.9f);
    EXPECT_TRUE(popup->IsShowing());
    Wait(0.2f);
    EXPECT_FALSE(popup->IsShowing());
  }
}

TEST_F(CoversTest, TheTutorialWalksItsPagesHoldingTheGamePausedAndIsDoneOnTheLast) {
  Build();
  TutorialMenu* menu = TutorialMenu::I();
  menu->Show();
  Step();
  EXPECT_TRUE(game()->IsPause());
  // Draws the three pages as one string, so a single comparison shows both which page is visible
  // and that the others are hidden.
  auto pages = [menu] {
    std::string s;
    for (const auto* page : {&menu->group0, &menu->group1, &menu->group2}) s += Active(page->Get()) ? "#" : "-";
    return s;
  };
  EXPECT_EQ(pages(), "#--");
  Tap(menu->step0Button.Get());
  EXPECT_EQ(pages(), "-#-");
  // A button of another page is not reachable, and a foreign one is ignored.
  menu->HandleStepClick(nullptr);
  EXPECT_EQ(pages(), "-#-");
  Tap(menu->step1Button.Get());
  EXPECT_EQ(pages(), "--#");
  // Reaching the last page is not enough; the tutorial counts as done only once that page's own
  // button is tapped, which also saves, closes the menu and ends the pause.
  EXPECT_FALSE(CommonSaveData::I()->tutorialDone());
  Tap(menu->step2Button.Get());
  EXPECT_EQ(pages(), "---");
  EXPECT_TRUE(CommonSaveData::I()->tutorialDone());
  EXPECT_TRUE(Engine::Files::Exists(std::string(SaveIO::MANDATORY_SAVE_NAME)));
  EXPECT_FALSE(menu->IsShowing());
  EXPECT_FALSE(game()->IsPause());

  // Shown again, it starts over from the first page.
  menu->Show();
  Step();
  EXPECT_EQ(pages(), "#--");
  EXPECT_TRUE(game()->IsPause());
}

}  // namespace
