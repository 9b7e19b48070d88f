/*
 * Exercises the booster buy popup and the pre-match popup within a built game. The buy tests open
 * the popup for one kind, pay with coins or an ad, and then check stock, coins, tracking, the save
 * file and the announced purchase. The pre-match tests cover the back keys, the look of hard
 * levels and the start of a match. Recorded screens and journals pile up, so the helpers and tests
 * drain them before the action they want to observe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/UI/GamePopupFixture.h"
#include "Platform/Engine/Files.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/UI/GameViews.h"

namespace {

using namespace GamePopupTesting;
using Game::BoosterBuyPopup;
using Game::BoosterSelectPopup;
using TestSupport::AdShow;

struct Resource {
  std::string type, currency, source;
  long long amount;
  bool operator==(const Resource&) const = default;
};

class BoosterPopupsTest : public GamePopupTest {
 public:
  void SetUp() override {
    GamePopupTest::SetUp();
    // Whether the popup is showing is sampled inside the callback, because by the time a test
    // could look, the order of closing and announcing would no longer be visible.
    _bought = BoosterBuyPopup::OnBoosterBought().Scoped([this](EPowerUpType t) {
      bought.push_back(t);
      showingWhenBought.push_back(BoosterBuyPopup::I()->IsShowing());
    });
  }
  // The buy popup as a booster button opens it.
  BoosterBuyPopup* OpenBuy(EPowerUpType type) {
    Game::GameViews::Show("BoosterBuyPopup",
                          {Shared::Utils::Boxed(static_cast<int>(type)), Shared::Utils::Boxed(nullptr)});
    Step();
    TakeScreens();
    return BoosterBuyPopup::I();
  }
  BoosterSelectPopup* OpenSelect(int level) {
    // The level must be set before Show(), since the popup takes its title and its hard or normal
    // look from it.
    CommonSaveData::I()->SetLevel(level);
    BoosterSelectPopup::I()->Show();
    Step();
    return BoosterSelectPopup::I();
  }
  static int Units(EPowerUpType type) { return Game::BoosterManager::I()->GetBoosterData(type).amount; }
  // Leaves out entries with the source "tutorial", under which booster gifts are tracked, so that
  // the result holds only what a purchase or an ad caused.
  std::vector<Resource> Resources() const {
    std::vector<Resource> out;
    for (const auto& r : tracking.resources)
      if (r.source != "tutorial") out.push_back({r.type, r.currency, r.source, r.amount});
    return out;
  }

  std::vector<EPowerUpType> bought;
  std::vector<bool> showingWhenBought;

 private:
  Engine::Event<EPowerUpType>::Subscription _bought;
};

TEST_F(BoosterPopupsTest, TheBuyPopupOffersTheKindItWasOpenedWith) {
  BuildAtHome();
  BoosterBuyPopup* popup = OpenBuy(EPowerUpType::MORE_TIME);
  EXPECT_FALSE(Active(popup->biggerIcon.Get()));
  EXPECT_TRUE(Active(popup->moreTimeIcon.Get()));
  EXPECT_EQ(popup->priceText->text(), "400");
  EXPECT_EQ(InterruptScreen(), "booster_purchase");
  popup->Hide();
  Step();
  popup = OpenBuy(EPowerUpType::BIGGER);
  EXPECT_TRUE(Active(popup->biggerIcon.Get()));
  EXPECT_FALSE(Active(popup->moreTimeIcon.Get()));
}

TEST_F(BoosterPopupsTest, CoinsBuyOneUnitOnlyWhenThePriceIsCovered) {
  // The price is 400, so the cases sit on it, above it and just under it: 400 leaves 0, 1000
  // leaves 600, and 399 buys nothing and stays 399.
  struct Case {
    const char* what;
    EPowerUpType type;
    int coins;
    int coinsAfter;
    int stockAfter;
    std::vector<Resource> resources;
  };
  const Case cases[] = {
      {"exactly the price",
       EPowerUpType::BIGGER,
       400,
       0,
       1,
       {{"spent", "gold", "pre_play", 400}, {"earned", "booster_size_up", "pre_play", 1}}},
      // The tracked 30 is the seconds one unit adds; the stock grows by one.
      {"extra time",
       EPowerUpType::MORE_TIME,
       1000,
       600,
       1,
       {{"spent", "gold", "pre_play", 400}, {"earned", "booster_plus_time", "pre_play", 30}}},
      {"one coin short", EPowerUpType::BIGGER, 399, 399, 0, {}},
  };
  BuildAtHome();
  // All cases share one game and one popup, so each pass resets the lists, save file, stock and
  // coins that the previous one may have changed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bought.clear();
    showingWhenBought.clear();
    // Removing the save file first means that finding it later proves this purchase wrote it.
    Engine::Files::Delete(std::string(SaveIO::MANDATORY_SAVE_NAME));
    Stock(c.type, 0);
    CommonSaveData::I()->SetCoin(c.coins);
    BoosterBuyPopup* popup = OpenBuy(c.type);
    // Cleared after the popup has opened, so only what the tap causes is compared.
    tracking.resources.clear();
    Tap(popup->buyButton.Get());
    EXPECT_EQ(CommonSaveData::I()->coin(), c.coinsAfter);
    EXPECT_EQ(Units(c.type), c.stockAfter);
    EXPECT_EQ(Resources(), c.resources);
    // Works as the sign of a purchase because the stock is set to 0 at the start of each pass.
    const bool paid = c.stockAfter == 1;
    EXPECT_EQ(popup->IsShowing(), !paid);
    EXPECT_EQ(bought, paid ? std::vector<EPowerUpType>{c.type} : std::vector<EPowerUpType>{});
    // The popup is closed before the purchase is announced.
    EXPECT_EQ(showingWhenBought, paid ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(Engine::Files::Exists(std::string(SaveIO::MANDATORY_SAVE_NAME)), paid);
    EXPECT_EQ(TakeScreens(), paid ? std::vector<std::string>{"pre_play"} : std::vector<std::string>{});
    // Needed for the case that could not pay, where the popup is still open; after a purchase it
    // has already closed.
    popup->Hide();
    Step();
  }
}

TEST_F(BoosterPopupsTest, ARewardedAdGrantsOnSuccessAndGivesTheButtonBackHalfARealSecondAfterAFailure) {
  BuildAtHome();
  Stock(EPowerUpType::MORE_TIME, 0);
  BoosterBuyPopup* popup = OpenBuy(EPowerUpType::MORE_TIME);
  BaseButton* adsButton = popup->adsButton.Get();

  // The shows are used in order: the first tap meets the failure, the second an ad that takes a
  // while to finish.
  ads->reward.shows = {AdShow::Fail(), AdShow::After(2)};
  // With game time stopped, a delay counted in game time would never end, so the button's return
  // proves that the wait uses real time.
  Engine::Time::SetTimeScale(0.0f);
  Tap(adsButton);
  EXPECT_EQ(ads->journal, std::vector<std::string>{"rewarded.Show(pre_play)"});
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_FALSE(adsButton->interactable());
  EXPECT_EQ(Units(EPowerUpType::MORE_TIME), 0);
  // The two waits straddle the half second: at 0.3 the button is still blocked, at 0.6 it is back.
  Wait(0.3f);
  EXPECT_FALSE(adsButton->interactable());
  Wait(0.3f);
  EXPECT_TRUE(adsButton->interactable());
  Engine::Time::SetTimeScale(1.0f);

  tracking.resources.clear();
  Tap(adsButton);
  EXPECT_FALSE(adsButton->interactable()) << "one tap, one ad";
  EXPECT_TRUE(bought.empty());
  // More steps than the two the ad was given, so its reward has arrived by the time the stock is
  // read.
  Step(4);
  EXPECT_EQ(Units(EPowerUpType::MORE_TIME), 1);
  EXPECT_EQ(bought, std::vector<EPowerUpType>{EPowerUpType::MORE_TIME});
  EXPECT_EQ(Resources(), (std::vector<Resource>{{"earned", "booster_plus_time", "pre_play_rv", 30}}));
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(CommonSaveData::I()->coin(), 0);
}

TEST_F(BoosterPopupsTest, WithRewardedAdsOffTheAdButtonGrantsAtOnce) {
  BuildAtHome();
  BoosterBuyPopup::enableRV() = false;
  BoosterBuyPopup* popup = OpenBuy(EPowerUpType::BIGGER);
  // No step follows the tap, so the unit has to be granted within it. The source is still tracked
  // as "pre_play_rv" although no ad was requested.
  Tap(popup->adsButton.Get());
  EXPECT_TRUE(ads->journal.empty());
  EXPECT_EQ(Units(EPowerUpType::BIGGER), 1);
  EXPECT_EQ(Resources(), (std::vector<Resource>{{"earned", "booster_size_up", "pre_play_rv", 1}}));
  EXPECT_FALSE(popup->IsShowing());
}

TEST_F(BoosterPopupsTest, TheBackKeysReturnToThePreMatchPopupAndThenHome) {
  BuildAtHome();
  // Level 5 is below both unlock levels and is not a hard level, so neither a gift nor a hint gets
  // in the way of the back key.
  OpenSelect(5);
  BoosterBuyPopup* buy = OpenBuy(EPowerUpType::BIGGER);
  // The first press must close only the popup on top; the second then acts on the one beneath it.
  // The screens are read after each press, so each list holds a single entry.
  PressBack();
  Step(2);
  EXPECT_FALSE(buy->IsShowing());
  EXPECT_TRUE(BoosterSelectPopup::I()->IsShowing());
  EXPECT_EQ(TakeScreens(), std::vector<std::string>{"pre_play"});
  EXPECT_EQ(InterruptScreen(), "pre_play");
  PressBack();
  Step(2);
  EXPECT_FALSE(BoosterSelectPopup::I()->IsShowing());
  EXPECT_EQ(TakeScreens(), std::vector<std::string>{"home"});
  EXPECT_EQ(InterruptScreen(), "home");
  EXPECT_EQ(game()->GetGameState(), Game::EGameState::HOME);
}

TEST_F(BoosterPopupsTest, EveryFourthLevelLooksHardAndOffersItsHintUntilDismissedOnce) {
  struct Case {
    int level;
    bool hard, hint;
  };
  // In order: the hint is dismissed at level 4.
  const Case cases[] = {{4, true, true}, {5, false, false}, {8, true, false}, {12, true, false}};
  BuildAtHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    BoosterSelectPopup* popup = OpenSelect(c.level);
    EXPECT_EQ(Active(popup->playHard.Get()), c.hard);
    EXPECT_EQ(Active(popup->playNormal.Get()), !c.hard);
    EXPECT_EQ(Active(popup->guideHardButton.Get()), c.hint);
    EXPECT_EQ(popup->tittleText->text(), "Level " + std::to_string(c.level));
    EXPECT_EQ(InterruptScreen(), "pre_play");
    if (c.hint) {
      Tap(popup->guideHardButton.Get());
      EXPECT_FALSE(Active(popup->guideHardButton.Get()));
      EXPECT_TRUE(TutorialSaveData::I()->hardModePassed());
      EXPECT_TRUE(Engine::Files::Exists(std::string(SaveIO::MANDATORY_SAVE_NAME)));
    }
    popup->Hide();
    Step();
  }
}

TEST_F(BoosterPopupsTest, GoClosesThePreMatchPopupAndStartsTheMatch) {
  BuildAtHome();
  BoosterSelectPopup* popup = OpenSelect(3);
  // Emptied after the popup has opened, so the journal shows only what the button starts, with the
  // level beginning before the game state changes.
  journal.clear();
  Tap(popup->goButton.Get());
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(game()->GetGameState(), Game::EGameState::INGAME);
  EXPECT_EQ(journal, (std::vector<std::string>{"level:BEGIN", "game:INGAME"}));
}

}  // namespace
