/*
 * Plays the rating flow from the star popup to the thank-you popup. A tap on a star lights the
 * row, and after a short delay the popup gives way to the thanks. The tests follow that path
 * through the tracked screens, the saved interrupt screen, the rated flag and the calls to the
 * rating service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/UI/GamePopupFixture.h"
#include "Platform/Engine/Files.h"

namespace {

using namespace GamePopupTesting;
using Game::FakeRatingPopup;
using Game::ThankYouPopup;

class RatingPopupsTest : public GamePopupTest {
 public:
  // The service has to be in the container before the scene is built.
  void BuildWithRating() {
    container.BindInstance<RecordedRating, Shared::Service::StoreRating::IStoreRatingService>(rating, "Rating");
    BuildAtHome();
  }
  FakeRatingPopup* OpenRating() {
    FakeRatingPopup::I()->Show();
    Step();
    return FakeRatingPopup::I();
  }
  // Writes the row as text from left to right, "*" for lit: a tap on index 3 reads "****.".
  static std::string Stars(const FakeRatingPopup& popup) {
    std::string s;
    for (const auto& star : popup.toggleStars) s += star->isOn() ? "*" : ".";
    return s;
  }
};

TEST_F(RatingPopupsTest, AStarChoiceLightsUpToItAndLeadsToTheThanksOnlyFiveStarsRating) {
  struct Case {
    int star;
    const char* lit;
    int rates;
  };
  // The rates column is a running total over one shared recorder, so the five-star case has to
  // stay last: index 4 lights five stars and makes the first call.
  const Case cases[] = {{0, "*....", 0}, {3, "****.", 0}, {4, "*****", 1}};
  BuildWithRating();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    // With the save deleted first, a file found after the choice must have been written by it,
    // which happens for five stars and not for fewer.
    Engine::Files::Delete(std::string(SaveIO::MANDATORY_SAVE_NAME));
    FakeRatingPopup* popup = OpenRating();
    EXPECT_EQ(Stars(*popup), ".....");
    EXPECT_EQ(TakeScreens(), std::vector<std::string>{"fake_rating"});
    Tap(popup->toggleStars[c.star].Get());
    EXPECT_EQ(Stars(*popup), c.lit);
    EXPECT_TRUE(popup->IsShowing()) << "the lit stars show for a moment";
    Wait(0.2f);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_TRUE(ThankYouPopup::I()->IsShowing());
    EXPECT_EQ(rating->rates, c.rates);
    EXPECT_EQ(CommonSaveData::I()->rated(), c.rates == 1);
    EXPECT_EQ(Engine::Files::Exists(std::string(SaveIO::MANDATORY_SAVE_NAME)), c.rates == 1);
    EXPECT_EQ(TakeScreens(), std::vector<std::string>{"thank_you_rating"});
    EXPECT_EQ(InterruptScreen(), "thank_you_rating");
    ThankYouPopup::I()->Hide();
    Step();
  }
}

TEST_F(RatingPopupsTest, ClosingBeforeTheMomentPassesDropsTheChoice) {
  BuildWithRating();
  FakeRatingPopup* popup = OpenRating();
  Tap(popup->toggleStars[4].Get());
  // Drops the popup's own screen event, so that the check below sees just what closing reports.
  TakeScreens();
  Tap(popup->closeButton.Get());
  // Well past the 0.2 seconds after which a choice takes effect in the test above, so a pending
  // choice would have shown itself by now.
  Wait(0.5f);
  EXPECT_EQ(rating->rates, 0);
  EXPECT_FALSE(CommonSaveData::I()->rated());
  EXPECT_FALSE(ThankYouPopup::I()->IsShowing());
  EXPECT_EQ(TakeScreens(), std::vector<std::string>{"home"});
  EXPECT_EQ(InterruptScreen(), "home");

  // Shown again, every star starts off.
  popup = OpenRating();
  EXPECT_EQ(Stars(*popup), ".....");
  Wait(0.5f);
  EXPECT_TRUE(popup->IsShowing());
}

TEST_F(RatingPopupsTest, OkOnTheThanksUnfreezesTheGameAndGoesHome) {
  BuildWithRating();
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "OK");
    ThankYouPopup* thanks = ThankYouPopup::I();
    thanks->Show();
    Step();
    // The freeze and the pause are set by hand once the popup is up, so their end can come only
    // from closing it.
    Engine::Time::SetTimeScale(0.0f);
    game()->Pause();
    TakeScreens();
    if (backKey) {
      PressBack();
      Step(2);
    } else {
      Tap(thanks->okButton.Get());
    }
    EXPECT_FALSE(thanks->IsShowing());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(game()->IsPause());
    EXPECT_EQ(TakeScreens(), std::vector<std::string>{"home"});
    EXPECT_EQ(InterruptScreen(), "home");
  }
}

}  // namespace
