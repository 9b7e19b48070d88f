/*
 * Queues popups on the stack manager and follows which one is on screen as they are closed.
 * ShowStack shows the top entry at once; after that the run moves on by frames, so a test hides a
 * popup and then steps before it looks for the next one. Showing asks the four registered popups
 * directly, independently of the manager's own queue.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Time.h"
#include "UtilityFramework/UI/PopupStackManager.h"
#include "ViewFixture.h"

using TestSupport::RecordingView;

namespace {

class RatePopup : public RecordingView<RatePopup> {
  ENGINE_COMPONENT("Test.RatePopup")
};
class OfferPopup : public RecordingView<OfferPopup> {
  ENGINE_COMPONENT("Test.OfferPopup")
};
class BundlePopup : public RecordingView<BundlePopup> {
  ENGINE_COMPONENT("Test.BundlePopup")
};
class NewsPopup : public RecordingView<NewsPopup> {
  ENGINE_COMPONENT("Test.NewsPopup")
};
// Has no template, so showing it shows nothing.
class OrphanPopup : public SingtonUIView<OrphanPopup> {
  ENGINE_COMPONENT("Test.OrphanPopup")
};

class PopupStackManagerTest : public TestSupport::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    RegisterView<RatePopup>({.layer = EUILayer::Popup});
    RegisterView<OfferPopup>({.layer = EUILayer::Popup});
    RegisterView<BundlePopup>({.layer = EUILayer::Popup});
    RegisterView<NewsPopup>({.layer = EUILayer::Popup});
    stack = PopupStackManager::I();
  }

  // Which of the queued popups is showing now.
  static std::vector<BaseUIView*> Showing() {
    std::vector<BaseUIView*> out;
    // Asking for an instance may create a view that did not exist yet, but it starts inactive and
    // so is not counted.
    for (BaseUIView* view :
         std::initializer_list<BaseUIView*>{RatePopup::I(), OfferPopup::I(), BundlePopup::I(), NewsPopup::I()})
      if (view->IsShowing()) out.push_back(view);
    return out;
  }

  PopupStackManager* stack = nullptr;
};

TEST_F(PopupStackManagerTest, TheLastAddedShowsFirstAndEachWaitsForThePreviousToClose) {
  stack->Add(RatePopup::I());
  stack->Add(nullptr);
  stack->Add(OfferPopup::I());
  stack->Add(BundlePopup::I());
  stack->ShowStack();
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{BundlePopup::I()});
  // The null added above leaves no gap, and the popup has been initialised exactly once, with true
  // as its first parameter.
  EXPECT_EQ(BundlePopup::I()->inits, std::vector<BaseUIView::Params>{{true}});
  stack->ShowStack();  // running: nothing more
  Step(30);
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{BundlePopup::I()});

  BundlePopup::I()->Hide();
  EXPECT_TRUE(Showing().empty());
  // The next popup never appears inside Hide itself; it takes a frame for the run to notice the
  // closing.
  Step();
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{OfferPopup::I()});
  OfferPopup::I()->Hide();
  Step();
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{RatePopup::I()});
  EXPECT_TRUE(stack->isRunning());
  RatePopup::I()->Hide();
  Step();
  EXPECT_FALSE(stack->isRunning());
  EXPECT_EQ(stack->queued(), 0u);
}

TEST_F(PopupStackManagerTest, APopupAddedDuringTheRunIsShownInIt) {
  stack->Add(RatePopup::I());
  stack->Add(OfferPopup::I());
  stack->ShowStack();
  // NewsPopup goes on top of the waiting RatePopup, so it is next although it was added last.
  stack->Add(NewsPopup::I());
  OfferPopup::I()->Hide();
  Step();
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{NewsPopup::I()});
  NewsPopup::I()->Hide();
  Step();
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{RatePopup::I()});
}

TEST_F(PopupStackManagerTest, APopupThatNeverShowsIsGivenUpAfterOneAndAHalfSecondsOfRealTime) {
  Engine::Time::SetTimeScale(0.0f);
  OrphanPopup::ResetInstance();
  // Built by hand, because the accessor cannot create a view that has no template.
  auto* orphan = Engine::SceneObject::Create("OrphanPopup")->AddComponent<OrphanPopup>();
  stack->Add(RatePopup::I());
  stack->Add(orphan);
  stack->ShowStack();
  EXPECT_TRUE(Showing().empty());
  // At 60 frames per second 85 frames are about 1.42 s, just short of the limit, and ten more make
  // about 1.58 s. Time scale is zero, so a wait on scaled time would never end.
  Step(85);
  EXPECT_TRUE(Showing().empty());
  Step(10);
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{RatePopup::I()});
}

TEST_F(PopupStackManagerTest, ClearStopsTheRunAndEmptiesTheQueue) {
  stack->Add(RatePopup::I());
  stack->Add(OfferPopup::I());
  stack->ShowStack();
  stack->Clear();
  EXPECT_FALSE(stack->isRunning());
  EXPECT_EQ(stack->queued(), 0u);
  // In a live run this closing would bring up RatePopup within a frame; five frames without it
  // show that the run is really over.
  OfferPopup::I()->Hide();
  Step(5);
  EXPECT_TRUE(Showing().empty());

  // A destroyed entry is skipped.
  Engine::Ref<BaseUIView> news = NewsPopup::I();
  stack->Add(RatePopup::I());
  stack->Add(news.Get());
  Engine::Destroy(&news->sceneObject());
  Step();
  stack->ShowStack();
  // No frame is stepped after ShowStack: a destroyed entry is passed over immediately, without the
  // wait that a popup failing to show costs.
  EXPECT_EQ(Showing(), std::vector<BaseUIView*>{RatePopup::I()});
}

}  // namespace
