/*
 * Checks the animations that open and close a dialog, and the lookup that picks a presenter by
 * class. A dialog takes part only if DialogTemplate finds its two expected children; the
 * presenters then animate the alpha of the first and the scale of the second. Each Present()
 * returns a routine that the host runs, while Step() advances frames, so the tests compare the
 * animated values and the routine's running state at exact frame counts.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/Presenter/DialogHidePresenter.h"
#include "Shared/Core/Presenter/DialogShowPresenter.h"
#include "Shared/Core/Presenter/DialogTemplate.h"
#include "Shared/Core/Presenter/PresenterDictionary.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Presenter;

namespace {

class Host : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.Host")
};
// The quoted name is the run-time class name that the dictionary test uses in its keys, so the two
// must change together.
class Dialog : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.Dialog")
};
class OtherDialog : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.OtherDialog")
};

class DialogPresentersTest : public TestSupport::EngineTest {
 protected:
  // A dialog whose first children are named as given.
  static Dialog* MakeDialog(std::initializer_list<const char*> children) {
    auto* root = Engine::RectTransform::Create("Dialog");
    for (const char* name : children) Engine::RectTransform::Create(name, root);
    return root->sceneObject().AddComponent<Dialog>();
  }
  // Needs a presenter to have started on the dialog first: MakeDialog adds no CanvasGroup, and
  // this reads one from child 0.
  static float Alpha(const Dialog& d) {
    return d.transform().GetChild(0)->sceneObject().GetComponent<Engine::CanvasGroup>()->alpha();
  }
  static float Scale(const Dialog& d) { return d.transform().GetChild(1)->localScale().x; }

  // Runs the routines from an object of its own, so a routine can go on after its dialog is
  // destroyed.
  Host* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
};

// The match is by position and exact, case-sensitive name; further children after the first two
// are allowed.
TEST_F(DialogPresentersTest, TemplateNeedsTheTwoNamedChildrenInOrder) {
  EXPECT_TRUE(DialogTemplate::Create(*MakeDialog({"DimBackground", "Content", "Extra"})).has_value());
  EXPECT_FALSE(DialogTemplate::Create(*MakeDialog({"DimBackground"})).has_value());
  EXPECT_FALSE(DialogTemplate::Create(*MakeDialog({"Content", "DimBackground"})).has_value());
  EXPECT_FALSE(DialogTemplate::Create(*MakeDialog({"dimBackground", "Content"})).has_value());
  Dialog* d = MakeDialog({"DimBackground", "Content"});
  auto parts = DialogTemplate::Create(*d);
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->DimBackground, d->transform().GetChild(0)->sceneObject().GetComponent<Engine::CanvasGroup>());
  EXPECT_EQ(parts->Content, d->transform().GetChild(1));
  EXPECT_EQ(DialogTemplate::Create(*d)->DimBackground, parts->DimBackground) << "an existing group is reused";
}

TEST_F(DialogPresentersTest, ShowFadesInOverHalfTheDurationAndGrowsOverAllOfIt) {
  Dialog* d = MakeDialog({"DimBackground", "Content"});
  DialogShowPresenter show(0.5f);
  auto handle = host->StartRoutine(show.Present(d));
  EXPECT_FALSE(handle.IsRunning()) << "the routine ends once the animation has started";
  EXPECT_EQ(Alpha(*d), 0.0f);
  EXPECT_EQ(Scale(*d), 0.0f);
  // The fade lasts half of 0.5 s, which is 0.25 s or 15 frames at 60 per second. After 14 frames
  // (0.233 s) it is unfinished, and the next frame completes it.
  Step(14, 1.0f / 60.0f);
  EXPECT_LT(Alpha(*d), 1.0f);
  Step(1, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Alpha(*d), 1.0f);
  Step(14, 1.0f / 60.0f);
  // Now 29 frames have passed, 0.483 s of the 0.5 s. The check says only that the scale has not
  // settled at 1, not that it is below 1.
  EXPECT_NE(Scale(*d), 1.0f);
  Step(1, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Scale(*d), 1.0f);
}

TEST_F(DialogPresentersTest, HideShrinksAndFadesOverHalfTheDurationAndWaitsForIt) {
  Dialog* d = MakeDialog({"DimBackground", "Content"});
  DialogHidePresenter hide(1.0f);
  auto handle = host->StartRoutine(hide.Present(d));
  // Half of the 1 s duration is 30 frames, and both animations end together there, unlike in the
  // show, where the growth takes the full time.
  Step(30, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Alpha(*d), 0.0f);
  EXPECT_FLOAT_EQ(Scale(*d), 0.0f);
  EXPECT_TRUE(handle.IsRunning()) << "it sees the completion in the next routine pass";
  Step(1);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(DialogPresentersTest, HideStillEndsWhenTheDialogGoesAwayMidway) {
  Dialog* d = MakeDialog({"DimBackground", "Content"});
  DialogHidePresenter hide(1.0f);
  auto handle = host->StartRoutine(hide.Present(d));
  Step(10);
  Engine::Destroy(&d->sceneObject());
  // With the 10 steps before it this makes 31, as many as the undisturbed hide above needs (30
  // plus one for the routine to notice). A routine still waiting on the destroyed dialog would be
  // running here.
  Step(21);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

TEST_F(DialogPresentersTest, WithoutTheTemplateNothingIsAnimated) {
  Dialog* d = MakeDialog({"Content"});
  DialogShowPresenter show(0.5f);
  DialogHidePresenter hide(1.0f);
  EXPECT_FALSE(host->StartRoutine(show.Present(d)).IsRunning());
  EXPECT_FALSE(host->StartRoutine(hide.Present(d)).IsRunning());
  // Content is child 0 in this dialog. A show that had started would have set its scale to 0, as
  // the timing test sees.
  EXPECT_EQ(d->transform().GetChild(0)->localScale(), Engine::Vector3::one());
}

// Both overloads record at the moment Present() is called and return an empty routine, so seen
// lists exactly the presenters that were chosen.
struct Recorder : IPresenter<ViewRef>, IPresenter<ViewRef, ViewRef> {
  std::vector<std::string> seen;
  Engine::Routine Present(ViewRef view) override {
    seen.push_back(view->name());
    return {};
  }
  Engine::Routine Present(ViewRef from, ViewRef to) override {
    seen.push_back(from->name() + ">" + to->name());
    return {};
  }
};

TEST_F(DialogPresentersTest, DictionariesChooseByRunTimeClass) {
  auto recorder = std::make_shared<Recorder>();
  PresenterDictionary<ViewRef> one({{"Test.Dialog", recorder}});
  PresenterDictionary<ViewRef, ViewRef> change({{"Test.Dialog->Test.OtherDialog", recorder}});
  Dialog* a = MakeDialog({});
  auto* b = Engine::SceneObject::Create("B")->AddComponent<OtherDialog>();
  host->StartRoutine(one.Present(a));
  host->StartRoutine(one.Present(b));
  // The key of a change is "from->to" and has a direction: a to b matches, while b to a finds no
  // entry and is passed over without an error, as is the lone b above.
  host->StartRoutine(change.Present(a, b));
  host->StartRoutine(change.Present(b, a));
  EXPECT_EQ(recorder->seen, (std::vector<std::string>{"Dialog", "Dialog>B"}));
  // The null view is refused by the call itself; no routine has to be started for the exception to
  // appear.
  EXPECT_THROW((void)one.Present(ViewRef()), std::invalid_argument);
}

}  // namespace
