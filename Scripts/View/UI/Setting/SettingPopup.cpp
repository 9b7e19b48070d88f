/*
 * Shows the saved switches and the consent state, and passes changes back to where each is kept:
 * the switches to the save data, the do-not-sell choice to the consent service. Controls are set
 * up once on waking, after the services are resolved, while the switches are read again at each
 * enable. Show records which tab opened the popup, and closing uses that to choose the screen to
 * report.
 */
#include "Scripts/View/UI/Setting/SettingPopup.h"

#include "Platform/Engine/Application.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/UI/GameViews.h"
#include "Scripts/View/UI/ScreenReport.h"
#include "Scripts/View/UI/Setting/SettingSwitches.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Iap/IIapService.h"
#include "Shared/Service/Ump/IUmpService.h"

namespace Game {

void SettingPopup::Awake() {
  SingtonUIView::Awake();
  // Must run before Init, which reads the consent service to set the consent controls.
  Shared::Core::IoC::IoCExtensions::InjectDependencies(*this);
  Init();
}

void SettingPopup::Inject(Shared::Core::IoC::Resolver& resolver) {
  _umpService = resolver.TryResolve<Shared::Service::Ump::IUmpService>();
  _iapService = resolver.TryResolve<Shared::Service::Iap::IIapService>();
}

void SettingPopup::Init() {
  _switches.Wire(
      sfxOnButton, sfxOffButton, vibrateOnButton, vibrateOffButton, [this] { HandleSfxClick(); },
      [this] { HandleVibrateClick(); });
  if (BaseButton* b = closeButton.Get()) _closeClicked = b->onClick().Scoped([this] { HandleCloseClick(); });

  // Without a consent service this is false, so the disabled look shows; one of the two looks is
  // active, never both.
  const bool canEdit = _umpService && _umpService->CanEdit();
  if (Engine::SceneObject* o = editConsentOnButton.Get()) o->SetActive(canEdit);
  if (Engine::SceneObject* o = editConsentOffButton.Get()) o->SetActive(!canEdit);
  if (ToggleButton* toggle = doNotSellTextToggle.Get()) {
    // The service is asked for the starting position only here; later clicks keep the toggle in
    // step through HandleDoNotSellClick.
    toggle->SetOn(_umpService && _umpService->IsTurnOn());
    _doNotSellClicked = toggle->onClick().Scoped([this] { HandleDoNotSellClick(); });
  }

  SettingSwitches::SetVersionText(versionText);
  if (BaseButton* b = debugButton.Get()) b->sceneObject().SetActive(false);
  HandleRestorePurchaseUI();
}

void SettingPopup::HandleRestorePurchaseUI() {
  // Only the height is fixed; the width stays as the template set it.
  if (Engine::RectTransform* board = boardRect.Get()) board->SetSizeDelta({board->sizeDelta().x, kBoardHeight});
  if (BaseButton* b = restorePurchaseButton.Get()) b->sceneObject().SetActive(false);
}

void SettingPopup::OnEnable() {
  SingtonUIView::OnEnable();
  SetSwitches();
  ScreenReport::Enter(Define::Tracking::SettingsTrackingScreen());
}

void SettingPopup::Show(const Params& params) {
  SingtonUIView::Show(params);
  // With no parameters, or a first one that gives no bool, the pointer is null and the popup
  // counts as not opened from home.
  const bool* fromHome = params.empty() ? nullptr : params[0].TryGet<bool>();
  _isOpenedFromHome = fromHome && *fromHome;
}

void SettingPopup::SetSwitches() {
  SettingSwitches::Show(sfxOnButton, sfxOffButton, vibrateOnButton, vibrateOffButton);
}

void SettingPopup::HandleSfxClick() {
  SettingSwitches::FlipSfx();
  SetSwitches();
}

void SettingPopup::HandleVibrateClick() {
  SettingSwitches::FlipVibrate();
  SetSwitches();
}

void SettingPopup::HandleBackKey() { HandleCloseClick(); }

void SettingPopup::HandleCloseClick() {
  Hide();
  // The popup can lie over a match or over either home tab. In the HOME state with
  // _isOpenedFromHome false, the skin shop is reported; a state without a case reports nothing.
  switch (GameManager::I()->GetGameState()) {
    case EGameState::INGAME:
      ScreenReport::Enter(Define::Tracking::GamePlayTrackingScreen());
      break;
    case EGameState::HOME:
      ScreenReport::Enter(_isOpenedFromHome ? Define::Tracking::HomeTrackingScreen()
                                            : Define::Tracking::ShopSkinTrackingScreen());
      break;
    default:
      break;
  }
}

void SettingPopup::HandeDebugClick() {
  Hide();
  GameViews::Show("DebugMenu");
}

void SettingPopup::HandleDoNotSellClick() {
  // In the editor, or without a consent service, the click ends before it reaches the stored value
  // or the toggle.
  if (Engine::Application::isEditor() || !_umpService) return;
  // Read before the update, so one value serves both calls: when on is true, the service and the
  // toggle both get false.
  const bool on = _umpService->IsTurnOn();
  _umpService->UpdateUsPrivacyValue(!on);
  if (ToggleButton* toggle = doNotSellTextToggle.Get()) toggle->SetOn(!on);
}

}  // namespace Game
