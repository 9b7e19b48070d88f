/*
 * Clicks stars on the rating prompt and checks, frame by frame, which ones are lit, which position
 * is reported and whether a store review is requested. A click starts a light-up that changes one
 * star per second, and the choice is raised seven seconds after the click. The fifth star also
 * requests a review, while the lower stars checked for it do not. Further clicks are ignored while
 * the light-up runs. The handler added in Show records each choice along with the number of review
 * requests made by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/UI/Button.h"
#include "Shared/Service/StoreRating/StoreRatingFixture.h"
#include "Shared/View/StoreRating/StoreRatingDialog.h"

using namespace StoreRatingTesting;
using Shared::View::StoreRating::AfterUserSelectType;
using Shared::View::StoreRating::StoreRatingDialog;
using Shared::View::StoreRating::StoreRatingStar;

namespace {

// Frames of a quarter second, so that whole seconds are whole frames.
constexpr float kFrame = 0.25f;
// Four frames of 0.25 s make a second, and 0.25 is exact in binary floating point, so adding up
// many frames does not drift.
constexpr int kFramesPerSecond = 4;

class StoreRatingDialogTest : public StoreRatingTest {
 protected:
  // A prompt of five stars as its template builds it, shown at once.
  StoreRatingDialog* Show(AfterUserSelectType after = AfterUserSelectType::None) {
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    // Lit reads this flag through each star's animator, so the controller has to declare it. The
    // five stars share the controller, but each animator holds its own value.
    controller->parameters.push_back({"isLit", Engine::AnimatorControllerParameterType::Bool});
    Engine::SceneObject* root = Engine::SceneObject::Create("StoreRatingDialog");
    root->SetActive(false);
    auto* dialog = root->AddComponent<StoreRatingDialog>();
    for (int i = 0; i < 5; ++i) {
      Engine::SceneObject* o = Engine::SceneObject::Create("Star" + std::to_string(i));
      o->transform().SetParent(&root->transform());
      auto* star = o->AddComponent<StoreRatingStar>();
      star->button = o->AddComponent<Engine::Button>();
      star->animator = o->AddComponent<Engine::Animator>();
      star->animator->SetRuntimeAnimatorController(controller);
      dialog->stars.push_back(star);
    }
    dialog->afterUserSelectType = after;
    dialog->onUserSelectEvent.Subscribe([this](int p) {
      selected.push_back(p);
      // Taken inside the handler to pin down the order: a count of 1 means the review was
      // requested before the choice was raised.
      ratesAtSelection.push_back(RequestCalls());
    });
    // Activation counts a showing, tracks the screen and unlights the stars, so the stars and the
    // subscription must be in place by now.
    root->SetActive(true);
    return dialog;
  }
  // One character per star in list order, so "**..." means that the first two are lit.
  static std::string Lit(const StoreRatingDialog& dialog) {
    std::string out;
    for (const auto& star : dialog.stars) out += star->animator->GetBool(StoreRatingStar::IsLit) ? '*' : '.';
    return out;
  }
  static void Click(StoreRatingDialog& dialog, int position) {
    // Positions count from 0, so the fifth star is 4; at() throws on a position outside the list.
    dialog.stars.at(static_cast<std::size_t>(position))->Button()->Click();
  }
  void Seconds(int seconds) { Step(seconds * kFramesPerSecond, kFrame); }
  long RequestCalls() { return std::count(reviewCalls().begin(), reviewCalls().end(), "RequestReviewFlow()"); }

  std::vector<int> selected;
  std::vector<long> ratesAtSelection;
};

TEST_F(StoreRatingDialogTest, TheFifthStarLightsEveryStarThenRatesSevenSecondsLaterAndStaysLocked) {
  StoreRatingDialog* dialog = Show();
  EXPECT_EQ(Lit(*dialog), ".....");
  Click(*dialog, 4);
  // The first star lights on the click itself; the other four follow after 1, 2, 3 and 4 seconds.
  EXPECT_EQ(Lit(*dialog), "*....");
  const char* lightUp[] = {"**...", "***..", "****.", "*****"};
  for (const char* lit : lightUp) {
    Seconds(1);
    EXPECT_EQ(Lit(*dialog), lit);
  }
  // Eleven frames add 2.75 s to the 4 s already passed, which stops one frame short of the choice.
  Step(3 * kFramesPerSecond - 1, kFrame);  // 6.75 s after the click
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(RequestCalls(), 0);
  Step(1, kFrame);  // 7 s after the click
  EXPECT_EQ(selected, std::vector<int>{4});
  EXPECT_EQ(ratesAtSelection, std::vector<long>{1});

  // With no ending chosen, the prompt stays up and locked after the fifth star, so this click
  // changes neither the stars nor the choices.
  Click(*dialog, 1);
  Seconds(10);
  EXPECT_EQ(selected, std::vector<int>{4});
  EXPECT_EQ(Lit(*dialog), "*****");
  EXPECT_EQ(RequestCalls(), 1);
  EXPECT_TRUE(dialog->sceneObject().activeSelf());
}

TEST_F(StoreRatingDialogTest, ALowerStarLightsUpToItselfRaisesTheChoiceAndUnlocks) {
  StoreRatingDialog* dialog = Show();
  Click(*dialog, 2);
  EXPECT_EQ(Lit(*dialog), "*....");
  Seconds(1);
  Click(*dialog, 0);  // ignored: the light-up runs
  Seconds(1);
  EXPECT_EQ(Lit(*dialog), "***..");
  // Completes the seven seconds since the click: 1 + 1 + 5.
  Seconds(5);
  EXPECT_EQ(selected, std::vector<int>{2});
  EXPECT_EQ(Lit(*dialog), "***..");

  // Each star changes at its own second.
  Click(*dialog, 0);
  Seconds(1);
  // One second in, the second star has gone out, while the third still shows the earlier choice
  // until its own turn at two seconds.
  EXPECT_EQ(Lit(*dialog), "*.*..");
  Seconds(6);
  EXPECT_EQ(Lit(*dialog), "*....");
  EXPECT_EQ(selected, (std::vector<int>{2, 0}));
  EXPECT_EQ(RequestCalls(), 0);
}

TEST_F(StoreRatingDialogTest, EachActivationCountsAShowingTracksTheScreenAndUnlightsTheStars) {
  StoreRatingDialog* dialog = Show();
  EXPECT_EQ(shownCount().Get(), 1);
  EXPECT_EQ(TrackedScreens(), std::vector<std::string>{"fake_rating"});
  Click(*dialog, 3);
  Seconds(2);
  // Closed during the light-up: the light-up ends, and the next showing starts afresh.
  dialog->sceneObject().SetActive(false);
  dialog->sceneObject().SetActive(true);
  EXPECT_EQ(shownCount().Get(), 2);
  EXPECT_EQ(TrackedScreens(), (std::vector<std::string>{"fake_rating", "fake_rating"}));
  EXPECT_EQ(Lit(*dialog), ".....");
  // Longer than the seven seconds the interrupted choice needed, so an empty list means that it
  // was dropped and not merely delayed.
  Seconds(10);
  EXPECT_TRUE(selected.empty());
  // Accepted at once: closing the prompt also released the lock that the light-up held.
  Click(*dialog, 1);
  Seconds(7);
  EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(StoreRatingDialogTest, AfterTheChoiceThePromptHidesOrDestroysItself) {
  {
    StoreRatingDialog* dialog = Show(AfterUserSelectType::Hide);
    // The reference tests false once its object is destroyed, which tells hiding apart from
    // destroying.
    Engine::Ref<StoreRatingDialog> kept(dialog);
    Click(*dialog, 4);
    Seconds(7);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(dialog->sceneObject().activeSelf());
    EXPECT_EQ(selected, std::vector<int>{4});
    EXPECT_EQ(RequestCalls(), 1);
    // Shown again, it counts a showing and accepts a choice.
    dialog->sceneObject().SetActive(true);
    EXPECT_EQ(shownCount().Get(), 2);
    // The fifth star keeps a prompt that stays up locked, but hiding it and showing it again lifts
    // the lock.
    Click(*dialog, 0);
    Seconds(7);
    EXPECT_EQ(selected, (std::vector<int>{4, 0}));
  }
  {
    // Held only through the reference, since the prompt is destroyed before the last checks. The
    // list of choices carries on from the block above.
    Engine::Ref<StoreRatingDialog> dialog(Show(AfterUserSelectType::Destroy));
    Click(*dialog, 1);
    Seconds(7);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(selected, (std::vector<int>{4, 0, 1}));
  }
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

}  // namespace
