// The home screen's settings popup: the sound-effects and vibration switches, the consent edit
// control and the US do-not-sell switch of the consent service (both inert without one), and the
// version. Closing it reports the screen it returns to.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/UI/Setting/SettingSwitches.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/Buttons/ToggleButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Shared::Service::Ump {
class IUmpService;
}
namespace Shared::Service::Iap {
class IIapService;
}

namespace Game {

class SettingPopup : public SingtonUIView<SettingPopup>,
                     public Shared::Utilities::ISharedUtility,
                     public Shared::Core::IoC::IIoC {
  ENGINE_COMPONENT("Game.SettingPopup")

 public:
  // The board's height without the restore-purchase button.
  static constexpr float kBoardHeight = 1163.0f;

  // Set by the template.
  Engine::Ref<Engine::RectTransform> boardRect;
  Engine::Ref<BaseButton> sfxOnButton;
  Engine::Ref<BaseButton> sfxOffButton;
  Engine::Ref<BaseButton> vibrateOnButton;
  Engine::Ref<BaseButton> vibrateOffButton;
  // Always hidden.
  Engine::Ref<BaseButton> restorePurchaseButton;
  // The consent edit control's enabled and disabled looks; the popup only picks one.
  Engine::Ref<Engine::SceneObject> editConsentOnButton;
  Engine::Ref<Engine::SceneObject> editConsentOffButton;
  Engine::Ref<BaseButton> closeButton;
  // Always hidden, wired to nothing.
  Engine::Ref<BaseButton> debugButton;
  Engine::Ref<Engine::Text> doNotSellText;
  Engine::Ref<ToggleButton> doNotSellTextToggle;
  Engine::Ref<Engine::Text> versionText;

  bool isOpenedFromHome() const { return _isOpenedFromHome; }

  // The consent service is optional.
  void Inject(Shared::Core::IoC::Resolver& resolver) override;
  void HandleBackKey() override;
  // params[0]: whether the home tab (rather than the skin tab) opened it.
  void Show(const Params& params = {}) override;

  using BaseUIView::Init;
  // Wires the controls, sets the consent looks, the version and the board; once, when it wakes.
  void Init();
  void HandleRestorePurchaseUI();
  void HandleSfxClick();
  void HandleVibrateClick();
  void HandleCloseClick();
  void HandeDebugClick();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetSwitches();
  void HandleDoNotSellClick();

  Shared::Service::Ump::IUmpService* _umpService = nullptr;
  // Nothing reads it.
  Shared::Service::Iap::IIapService* _iapService = nullptr;
  bool _isOpenedFromHome = false;
  SettingSwitches _switches;
  Engine::Event<>::Subscription _closeClicked;
  Engine::Event<>::Subscription _doNotSellClicked;
};

}  // namespace Game
