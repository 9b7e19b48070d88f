/*
 * Drives the quit popup with scripted taps and the back key. The fixture registers the template
 * and shows the popup before each test, which then checks whether it is still up and whether the
 * runtime was asked to quit.
 */
#include <gtest/gtest.h>

#include "Content/UI/QuitPopupTemplate.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/View/UI/QuitPopup.h"
#include "UtilityFramework/UI/ViewFixture.h"

namespace {

using Game::QuitPopup;

class QuitPopupTest : public TestSupport::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    QuitPopup::ResetInstance();
    Content::QuitPopupTemplate::Register();
    QuitPopup::I()->Show();
    Step(2);
  }
  void TearDown() override {
    QuitPopup::ResetInstance();
    Engine::Templates::Unregister(Content::QuitPopupTemplate::kPath);
    ViewTest::TearDown();
  }
  void Tap(BaseButton* button) {
    Script().Tap(CentreOf(static_cast<Engine::RectTransform&>(button->transform())));
    Step(2);
  }
};

TEST_F(QuitPopupTest, YesRequestsTheQuit) {
  ASSERT_TRUE(QuitPopup::I()->IsShowing());
  EXPECT_EQ(QuitPopup::I()->uiLayer, EUILayer::Popup);
  Tap(QuitPopup::I()->yesButton.Get());
  EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(QuitPopupTest, NoAndTheBackKeyHideItWithoutQuitting) {
  Tap(QuitPopup::I()->noButton.Get());
  EXPECT_FALSE(QuitPopup::I()->IsShowing());
  // Shown again so that the back key meets an open popup. The quit request is checked once at the
  // end and so covers both ways out.
  QuitPopup::I()->Show();
  Step(2);
  ASSERT_TRUE(QuitPopup::I()->IsShowing());
  PressBack();
  Step(2);
  EXPECT_FALSE(QuitPopup::I()->IsShowing());
  EXPECT_FALSE(runtime().quitRequested());
}

}  // namespace
