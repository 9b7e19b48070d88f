/*
 * Connects two buttons, once on waking, to quitting the application and to hiding the popup; the
 * back key takes the same path as no.
 */
#include "Scripts/View/UI/QuitPopup.h"

#include "Platform/Engine/Application.h"

namespace Game {

void QuitPopup::Awake() {
  SingtonUIView::Awake();
  Init();
}

void QuitPopup::OnEnable() { SingtonUIView::OnEnable(); }

void QuitPopup::Init() {
  // The handlers capture this, so their subscriptions are members of the popup.
  if (BaseButton* yes = yesButton.Get()) _yesClicked = yes->onClick().Scoped([this] { HandleQuit(); });
  if (BaseButton* no = noButton.Get()) _noClicked = no->onClick().Scoped([this] { Resume(); });
}

void QuitPopup::HandleBackKey() { Resume(); }

void QuitPopup::HandleQuit() { Engine::Application::Quit(); }

void QuitPopup::Resume() { Hide(); }

}  // namespace Game
