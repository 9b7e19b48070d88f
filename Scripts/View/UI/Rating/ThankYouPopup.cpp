/*
 * Closes the rating flow: OK and the back key share one handler, which hides the popup, lifts the
 * pause and reports the home screen.
 */
#include "Scripts/View/UI/Rating/ThankYouPopup.h"

#include "Platform/Engine/Time.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/UI/ScreenReport.h"

namespace Game {

void ThankYouPopup::Awake() {
  SingtonUIView::Awake();
  Init();
}

void ThankYouPopup::Init() {
  if (BaseButton* b = okButton.Get()) _okClicked = b->onClick().Scoped([this] { HandleOkClick(); });
}

void ThankYouPopup::Show(const Params& params) {
  SingtonUIView::Show(params);
  ScreenReport::Enter(Define::Tracking::ThankYouTrackingScreen());
}

void ThankYouPopup::HandleBackKey() { HandleOkClick(); }

void ThankYouPopup::HandleOkClick() {
  Hide();
  // The engine's time scale and the game manager's pause are separate holds, so both are released
  // here.
  Engine::Time::SetTimeScale(1.0f);
  GameManager::I()->UnPause();
  ScreenReport::Enter(Define::Tracking::HomeTrackingScreen());
}

}  // namespace Game
