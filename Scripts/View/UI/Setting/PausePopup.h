// The in-match pause popup: it freezes the match while it is up, holds the sound-effects and
// vibration switches, resumes on close, and on home gives the match up (tracked as a loss), tries
// the game-end interstitial and leaves for home whatever the ad does.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/UI/Setting/SettingSwitches.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Shared::Repository::GameEndTracked {
class GameEndTrackedRepository;
}

namespace Game {

class PausePopup : public SingtonUIView<PausePopup>,
                   public Shared::Utilities::ISharedUtility,
                   public Shared::Core::IoC::IIoC {
  ENGINE_COMPONENT("Game.PausePopup")

 public:
  static constexpr const char* kGameEndPlacement = "game_end";

  // Set by the template.
  Engine::Ref<BaseButton> sfxOnButton;
  Engine::Ref<BaseButton> sfxOffButton;
  Engine::Ref<BaseButton> vibrateOnButton;
  Engine::Ref<BaseButton> vibrateOffButton;
  Engine::Ref<BaseButton> closeButton;
  Engine::Ref<BaseButton> homeButton;
  // Always hidden, wired to nothing.
  Engine::Ref<BaseButton> debugButton;
  Engine::Ref<Engine::Text> versionText;

  void Inject(Shared::Core::IoC::Resolver& resolver) override;
  void HandleBackKey() override;

  using BaseUIView::Init;
  // Wires the buttons, sets the version and hides the debug button; once, when the popup wakes.
  void Init();
  void HandleSfxClick();
  void HandleVibrateClick();
  void HandleCloseClick();
  void HandeDebugClick();
  void HandleHomeClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetSwitches();

  Shared::Repository::GameEndTracked::GameEndTrackedRepository* _gameEndTrackedRepository = nullptr;
  SettingSwitches _switches;
  Engine::Event<>::Subscription _closeClicked;
  Engine::Event<>::Subscription _homeClicked;
};

}  // namespace Game
