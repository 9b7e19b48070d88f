/*
 * The page shown is decided by which button was clicked, with no page index kept. Enabling the
 * menu starts it again at the first page and pauses the game, and disabling it unpauses, so the
 * pause lasts as long as the menu is enabled.
 */
#include "Scripts/View/UI/Tutorial/TutorialMenu.h"

#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"

namespace Game {

void TutorialMenu::Awake() {
  SingtonUIView::Awake();
  Init();
}

void TutorialMenu::Init() {
  auto wire = [this](const Engine::Ref<BaseButton>& ref, Engine::Event<>::Subscription& slot) {
    // An unset button is skipped. The captured pointer lets one handler tell the three buttons
    // apart.
    if (BaseButton* button = ref.Get()) slot = button->onClick().Scoped([this, button] { HandleStepClick(button); });
  };
  wire(step0Button, _step0Clicked);
  wire(step1Button, _step1Clicked);
  wire(step2Button, _step2Clicked);
}

void TutorialMenu::OnEnable() {
  SingtonUIView::OnEnable();
  Reset();
  GameManager::I()->Pause();
}

void TutorialMenu::OnDisable() {
  SingtonUIView::OnDisable();
  GameManager::I()->UnPause();
}

void TutorialMenu::ShowPages(bool page0, bool page1, bool page2) {
  if (Engine::SceneObject* g = group0.Get()) g->SetActive(page0);
  if (Engine::SceneObject* g = group1.Get()) g->SetActive(page1);
  if (Engine::SceneObject* g = group2.Get()) g->SetActive(page2);
}

void TutorialMenu::Reset() { ShowPages(true, false, false); }

void TutorialMenu::HandleStepClick(BaseButton* button) {
  if (!button) return;
  if (button == step0Button.Get()) {
    ShowPages(false, true, false);
  } else if (button == step1Button.Get()) {
    ShowPages(false, false, true);
  } else if (button == step2Button.Get()) {
    ShowPages(false, false, false);
    // The flag is set before Save so that this save can include it.
    CommonSaveData::I()->SetTutorialDone(true);
    SaveManager::I()->Save();
    Hide();
  }
}

}  // namespace Game
