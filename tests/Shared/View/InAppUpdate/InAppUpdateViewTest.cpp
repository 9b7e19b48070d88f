/*
 * Drives the update view against a scripted store and checks what a player would see at each
 * stage: nothing, a percentage or an install button. A test scripts the store or the configuration
 * first and builds the view afterwards, because activating the view can start its routine at once.
 * Frames are then stepped to move the service and the view together. The test joins the same
 * operation that the view follows, so the text on screen can be compared with the operation's own
 * data.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../Service/InAppUpdate/InAppUpdateFixture.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Shared/View/InAppUpdate/InAppUpdateView.h"

namespace InAppUpdateTesting {
namespace {

using Sdk::Play::AppUpdateErrorCode;
using Sdk::Play::AppUpdateStatus;
using Shared::View::InAppUpdate::InAppUpdateView;

class InAppUpdateViewTest : public InAppUpdateFixture {
 protected:
  // The view as an author lays it out: a root holding the download group (the percentage) and the
  // update group (the install button), activated once its fields are set.
  InAppUpdateView& MakeView(bool triggerOnActivation = true) {
    object = Engine::SceneObject::Create("InAppUpdateView");
    object->SetActive(false);
    root = Engine::SceneObject::Create("Root");
    root->transform().SetParent(&object->transform());
    download = Engine::SceneObject::Create("DownloadGroup");
    download->transform().SetParent(&root->transform());
    text = download->AddComponent<Engine::Text>();
    update = Engine::SceneObject::Create("UpdateGroup");
    update->transform().SetParent(&root->transform());
    button = update->AddComponent<Engine::Button>();
    view = object->AddComponent<InAppUpdateView>();
    view->triggerOnActivation = triggerOnActivation;
    view->rootObject = root;
    view->downloadGroup = {download, text};
    view->updateGroup = {update, button};
    // Comes last because activation starts the view's routine when triggerOnActivation is set, so
    // a caller must have scripted the store before calling this.
    object->SetActive(true);
    return *view;
  }
  // What the player sees: nothing, the percentage, or the install button.
  std::string Shown() {
    // Tested first, so an inactive root gives "hidden" while an active root with both groups off
    // gives an empty string; a failed check can tell the two apart.
    if (!root->activeInHierarchy()) return "hidden";
    std::string shown;
    if (download->activeInHierarchy()) shown += "download " + text->text();
    // Both groups showing together would give "download 40%, update button enabled", so a check
    // that expects one group also proves that the other is off.
    if (update->activeInHierarchy()) shown += std::string(shown.empty() ? "" : ", ") + "update button";
    if (update->activeInHierarchy() && button->interactable()) shown += " enabled";
    return shown;
  }

  Engine::SceneObject* object = nullptr;
  Engine::SceneObject* root = nullptr;
  Engine::SceneObject* download = nullptr;
  Engine::SceneObject* update = nullptr;
  Engine::Text* text = nullptr;
  Engine::Button* button = nullptr;
  InAppUpdateView* view = nullptr;
};

TEST_F(InAppUpdateViewTest, TheViewFollowsAResumedDownloadToTheInstallButton) {
  // The download is picked up at 40 of 100 bytes, and completing the update is scripted to fail so
  // that the click at the end leads to a failure.
  Resumed(AppUpdateStatus::Downloading, 40, 100);
  play().completeError = AppUpdateErrorCode::ErrorUpdateFailed;
  MakeView();
  EXPECT_EQ(Shown(), "hidden");
  EXPECT_FALSE(button->interactable());
  Step(1, kDt);
  EXPECT_EQ(Shown(), "hidden") << "checking";
  Step(1, kDt);
  // The frame that starts the download still shows 0; the 40 of 100 bytes reach the text one frame
  // later.
  EXPECT_EQ(Shown(), "download 0%") << "download started";
  Step(1, kDt);
  EXPECT_EQ(Shown(), "download 40%");
  Operation op = service().HandleNewVersionIfExisted();
  play().info.BytesDownloaded = 60;
  // Written each frame: the progress of this frame, or of the last one when the view's pass ran
  // before the service's.
  for (int frame = 0; frame < 8; ++frame) {
    const int before = op->Data().DownloadingProgress;
    Step(1, kDt);
    const std::string shown = Shown();
    EXPECT_TRUE(shown == "download " + std::to_string(op->Data().DownloadingProgress) + "%" ||
                shown == "download " + std::to_string(before) + "%")
        << shown;
  }
  EXPECT_EQ(Shown(), "download 60%");

  // A new pass on each activation, over the same operation, laid out at once.
  object->SetActive(false);
  EXPECT_FALSE(view->routine().IsRunning());
  // Emptied so that the percentage below can come only from the new activation, not from text left
  // by the earlier one. No frame is stepped in between.
  text->SetText("");
  object->SetActive(true);
  EXPECT_EQ(Shown(), "download 60%");
  EXPECT_TRUE(view->routine().IsRunning());

  play().info.AppUpdateStatus = AppUpdateStatus::Downloaded;
  Step(8, kDt);
  EXPECT_EQ(op->Data().State(), UpdateState::UserActionRequired);
  EXPECT_EQ(Shown(), "update button enabled");
  button->Click();
  Step(4, kDt);
  // The scripted error is reported behind the state it happened in, and the view hides and ends
  // its routine instead of leaving the button up.
  EXPECT_EQ(op->FailReason(), "UpdateStarted ErrorUpdateFailed");
  EXPECT_EQ(Shown(), "hidden") << "after the failure";
  EXPECT_FALSE(view->routine().IsRunning());
}

TEST_F(InAppUpdateViewTest, ALockedUpdateKeepsTheViewHiddenAndEndsItsPassAfterAFrame) {
  Configure(R"({"Unlocked":false,"MinVersionCode":0})");
  MakeView();
  EXPECT_EQ(Shown(), "hidden");
  // The routine is still alive right after activation even though there is nothing to show; it
  // takes one frame to end.
  EXPECT_TRUE(view->routine().IsRunning());
  Step();
  EXPECT_FALSE(view->routine().IsRunning());
  EXPECT_EQ(Shown(), "hidden");
}

TEST_F(InAppUpdateViewTest, AResumedInstallShowsTheDownloadGroupWhileTheStoreInstalls) {
  Resumed(AppUpdateStatus::Installing);
  MakeView();
  Operation op = service().HandleNewVersionIfExisted();
  Run(op, 10.0f);
  EXPECT_FALSE(op->IsComplete());
  EXPECT_EQ(op->Data().State(), UpdateState::UpdateStarted);
  // The download group stays up during an install, at 0 percent, and the install button is off,
  // since Shown would otherwise add it.
  EXPECT_EQ(Shown(), "download 0%");
  EXPECT_TRUE(view->routine().IsRunning());
}

TEST_F(InAppUpdateViewTest, AViewThatIsNotTriggeredAsksNothing) {
  MakeView(false);
  Step(4);
  EXPECT_TRUE(playCalls().empty());
  EXPECT_FALSE(view->routine());
}

}  // namespace
}  // namespace InAppUpdateTesting
