/*
 * Drives the game manager's rewarded-ad, interstitial and purchase routines against a scripted ad
 * service and a store that the test completes by hand. The routine tests build the game scene,
 * start a routine on a screen's behaviour and then step frames: a routine runs to its first wait
 * inside StartRoutine and goes on only as frames pass. Outcomes land in one list through a
 * recorded callback, so comparing the whole list also shows that the callback came exactly once. A
 * scripted show has to be queued before its routine starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Content/GameFlow/GameFlowFixture.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Time.h"
#include "Shared/Service/Ads/AdPlacement.h"

namespace {

using namespace GameFlowTesting;
using TestSupport::AdShow;

// Starts the routines as a screen does, on its own behaviour.
class Screen : public Engine::Behaviour {
  ENGINE_COMPONENT("GameFlowTesting.Screen")
};

class AdRoutinesTest : public GameFlowTest {
 protected:
  // Hides the fixture's Build and calls it by its qualified name, which would otherwise recurse.
  // The host is created only here, so a test must call Build before it starts a routine.
  void Build(Bound bound = {}) {
    GameFlowTest::Build(bound);
    host = Engine::SceneObject::Create("Screen")->AddComponent<Screen>();
  }
  static Game::GameManager::Placement At(const std::string& name) {
    return std::make_shared<Shared::Service::Ads::AdPlacement>(name);
  }
  // The callback captures the fixture and appends rather than overwrites, so a second report would
  // show up as an extra entry.
  Game::GameManager::Callback Record() {
    return [this](bool result) { results.push_back(result); };
  }
  Screen* host = nullptr;
  std::vector<bool> results;
};

struct RewardedCase {
  const char* name;
  AdShow show;
  std::vector<bool> results;
  int blockNoAdsShowings;
};

class RewardedTest : public AdRoutinesTest, public ::testing::WithParamInterface<RewardedCase> {};

// Even a show that is over at once is reported one frame later. The popup count stays 0 for both
// failures, because neither a missing nor an empty reason gives it any text to show.
TEST_P(RewardedTest, TheOutcomeArrivesAFrameAfterTheShowAtTheEarliest) {
  const RewardedCase& c = GetParam();
  Build();
  ads->reward.shows.push_back(c.show);
  host->StartRoutine(game()->CRShowRV(At("free_skin"), Record()));
  EXPECT_TRUE(results.empty()) << "never inside the call, even for an ad over at once";
  Step();
  EXPECT_EQ(results, c.results);
  EXPECT_EQ(Shown::Of("BlockNoAdsPopup"), c.blockNoAdsShowings);
  EXPECT_EQ(ads->journal, std::vector<std::string>{"rewarded.Show(free_skin)"});
}

// The name generator uses the case's own name; GoogleTest needs these to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(GameFlow, RewardedTest,
                         ::testing::Values(RewardedCase{"Shown", {}, {true}, 0},
                                           RewardedCase{"FailedWithoutReason", AdShow::Fail(), {false}, 0},
                                           RewardedCase{"FailedWithAnEmptyReason", AdShow::Fail(""), {false}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdRoutinesTest, AFailedRewardedAdShowsItsReasonInTheNoAdsPopup) {
  Build();
  ads->reward.shows.push_back(AdShow::Fail("msg", 3));
  host->StartRoutine(game()->CRShowRV(At("game_end_continue"), nullptr));  // no callback is fine
  // The failure is scripted three frames ahead. The popup is still absent after those three and
  // appears in the fourth, the same one-frame delay as for an ad that ends at once.
  Step(3);
  EXPECT_EQ(Shown::Of("BlockNoAdsPopup"), 0);
  Step();
  ASSERT_EQ(Shown::Of("BlockNoAdsPopup"), 1);
  ASSERT_EQ(Shown::Last()["BlockNoAdsPopup"].size(), 1u);
  EXPECT_EQ(Shown::Last()["BlockNoAdsPopup"][0].ToText(), std::optional<std::string>("msg"));
}

TEST_F(AdRoutinesTest, TheInterstitialWaitsForTheOfferThenStillShowsBehindItsCover) {
  Build();
  // With applies set, Validate answers true, so the routine opens the offer and waits until
  // IsCompleted turns true.
  offer->applies = true;
  ads->interstitial.shows.push_back(AdShow::After(2));
  host->StartRoutine(game()->CRShowFS(At("game_end"), "game_end", Record()));
  EXPECT_EQ(offer->asked, std::vector<std::string>{"game_end"});
  EXPECT_EQ(Shown::Of("RemoveAdsPackageOfferPopup"), 1);
  Step(10);
  EXPECT_TRUE(ads->journal.empty()) << "no ad while the offer is open";
  EXPECT_EQ(Shown::Of("BlockMenu"), 0);

  offer->completed = true;
  Step();
  EXPECT_EQ(ads->journal, std::vector<std::string>{"interstitial.Show(game_end)"});
  EXPECT_TRUE(UIManager::IsShowing("UI/BlockMenu")) << "the ad break is locked by default";
  EXPECT_TRUE(results.empty());
  // The show ends two frames after it began, and the result and the removal of the cover are both
  // seen by then.
  Step(2);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(UIManager::IsShowing("UI/BlockMenu"));
}

// With no offer to wait for and a show that is already over, this routine never yields. That
// differs from the rewarded one, so callers must be ready for the callback to run inside
// StartRoutine.
TEST_F(AdRoutinesTest, AnInterstitialOverAtOnceReportsInTheSameCall) {
  Build();
  ads->interstitial.shows.push_back(AdShow::Fail());
  host->StartRoutine(game()->CRShowFS(At("game_end"), "home", Record()));
  EXPECT_EQ(Shown::Of("RemoveAdsPackageOfferPopup"), 0);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(UIManager::IsShowing("UI/BlockMenu"));
}

struct CoverCase {
  bool unlock;
  const char* screen;
  bool premium;
  const char* cover;
};

// AdsBreakMenu needs all three conditions: unlocked, "game_end" and no premium. The other rows
// each break one of them and fall back to BlockMenu.
TEST_F(AdRoutinesTest, TheAdBreakCoversOnlyTheEndOfAMatchOutsideAPremiumPeriod) {
  const CoverCase cases[] = {
      {true, "game_end", false, "AdsBreakMenu"}, {true, "game_end", true, "BlockMenu"},
      {true, "home", false, "BlockMenu"},        {true, "game_end_continue", false, "BlockMenu"},
      {false, "game_end", false, "BlockMenu"},
  };
  Build();
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.unlock ? " unlocked" : " locked") + (c.premium ? " premium" : ""));
    AdsBreakUnlock(c.unlock);
    premium->Set(c.premium);
    BaseUIView* view = game()->GetAdsBreakView(c.screen);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sceneObject().name(), c.cover);
  }
}

TEST_F(AdRoutinesTest, OfflinePurchasesFailAtOnceWithoutReachingTheStore) {
  Build();
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  host->StartRoutine(game()->CRBuy("removeads", Record()));
  // Reachability can be restored at once because the routine has already checked it inside
  // StartRoutine; it is global state that later tests share.
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(store->purchases.empty());
  EXPECT_EQ(Shown::Of("BlockMenu"), 0);
}

TEST_F(AdRoutinesTest, APurchaseBuysTheStoreProductBehindTheBlockView) {
  for (bool bought : {true, false}) {
    SCOPED_TRACE(bought ? "bought" : "cancelled");
    results.clear();
    Build();
    host->StartRoutine(game()->CRBuy("removeads", Record()));
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0], "com.lunvar.gulpora.removeads");
    EXPECT_TRUE(UIManager::IsShowing("UI/BlockMenu"));
    Step(3);
    EXPECT_TRUE(results.empty());
    // The operation belongs to the latest purchase, so the test decides here how it ends; the
    // routine notices in the next frame.
    bought ? store->pending->Success() : store->pending->Fail("cancelled");
    Step();
    EXPECT_EQ(results, std::vector<bool>{bought});
    EXPECT_FALSE(UIManager::IsShowing("UI/BlockMenu"));
    // The store object outlives the second Build, so without this the next pass would find two
    // purchases instead of one.
    store->purchases.clear();
  }
}

TEST_F(AdRoutinesTest, WithoutAdServiceOrStoreTheRoutinesReportFalseAFrameLater) {
  Build({.ads = false, .store = false, .offer = false});
  host->StartRoutine(game()->CRShowRV(At("free_skin"), Record()));
  host->StartRoutine(game()->CRShowFS(At("game_end"), "game_end", Record()));
  host->StartRoutine(game()->CRBuy("removeads", Record()));
  EXPECT_TRUE(results.empty());
  Step();
  EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(UIManager::IsShowing("UI/BlockMenu"));
}

TEST_F(AdRoutinesTest, InTheEditorEachRoutineSucceedsAfterAFifthOfASecondOfRealTime) {
  Build();
  Engine::Application::SetIsEditor(true);
  // A stopped game clock shows that the wait counts real time: 11 frames fall short of 0.2 s, and
  // 13 frames, about 0.217 s, pass it.
  Engine::Time::SetTimeScale(0.0f);
  host->StartRoutine(game()->CRShowRV(At("free_skin"), Record()));
  host->StartRoutine(game()->CRShowFS(At("game_end"), "game_end", Record()));
  host->StartRoutine(game()->CRBuy("removeads", Record()));
  Step(11);  // 0.183 s
  EXPECT_TRUE(results.empty());
  Step(2);
  Engine::Application::SetIsEditor(false);
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(ads->journal.empty());
  EXPECT_TRUE(store->purchases.empty());
  EXPECT_FALSE(UIManager::IsShowing("UI/BlockMenu"));
}

}  // namespace
