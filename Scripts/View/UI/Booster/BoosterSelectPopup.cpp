/*
 * Builds the pre-match popup afresh from the saved level and tutorial flags each time it is
 * enabled, so it needs no parameters. A change of locale rebuilds only the title. Both exits hide
 * the popup: Go then enters the match, while closing or the back key reports the home screen.
 */
#include "Scripts/View/UI/Booster/BoosterSelectPopup.h"

#include <string>

#include "Scripts/Define/Define.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Scripts/View/UI/ScreenReport.h"

namespace Game {

void BoosterSelectPopup::Awake() {
  SingtonUIView::Awake();
  Init();
}

void BoosterSelectPopup::Init() {
  if (BaseButton* b = closeButton.Get()) _closeClicked = b->onClick().Scoped([this] { HandleCloseButtonClick(); });
  if (BaseButton* b = goButton.Get()) _goClicked = b->onClick().Scoped([this] { HandleGoButtonClick(); });
  if (Engine::Button* b = guideHardButton.Get())
    _guideHardClicked = b->onClick().Scoped([this] { HandleGuideHardClick(); });
}

void BoosterSelectPopup::OnEnable() {
  SingtonUIView::OnEnable();
  // Levels 4 and 8 leave a remainder of 0 and look hard; level 6 leaves 2 and looks normal.
  const bool hard = CommonSaveData::I()->level() % kHardLevelStep == 0;
  if (Engine::SceneObject* o = playHard.Get()) o->SetActive(hard);
  if (Engine::Button* b = guideHardButton.Get())
    b->sceneObject().SetActive(hard && !TutorialSaveData::I()->hardModePassed());
  if (Engine::SceneObject* o = playNormal.Get()) o->SetActive(!hard);
  ScreenReport::Enter(Define::Tracking::PrePlayTrackingScreen());
  SetTitle();
}

void BoosterSelectPopup::ApplyFontBasedOnLocale() {
  SingtonUIView::ApplyFontBasedOnLocale();
  // The title is composed in code, so it has to be fetched again for the new locale.
  SetTitle();
}

void BoosterSelectPopup::SetTitle() {
  // The level goes in before the string is fetched, since the fetched text is built from the
  // current arguments.
  tittleLocalizedString.SetArguments({std::to_string(CommonSaveData::I()->level())});
  if (Engine::Text* text = tittleText.Get()) text->SetText(tittleLocalizedString.GetLocalizedString());
}

void BoosterSelectPopup::HandleGuideHardClick() {
  // Saved at once, so the dismissal does not depend on a later save; the popup itself stays open.
  TutorialSaveData::I()->SetHardModePassed(true);
  SaveManager::I()->Save();
  if (Engine::Button* b = guideHardButton.Get()) b->sceneObject().SetActive(false);
}

void BoosterSelectPopup::HandleBackKey() { HandleCloseButtonClick(); }

void BoosterSelectPopup::HandleGoButtonClick() {
  Hide();
  GameManager::I()->EnterInGame();
}

void BoosterSelectPopup::HandleCloseButtonClick() {
  Hide();
  ScreenReport::Enter(Define::Tracking::HomeTrackingScreen());
}

}  // namespace Game
