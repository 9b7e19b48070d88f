// The pre-match popup: the level title, the hard-mode look on every fourth level with its hint
// until the player has dismissed it once, the booster buttons, and Go, which starts the match.
#pragma once

#include "Platform/Engine/LocalizedString.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class BoosterSelectPopup : public SingtonUIView<BoosterSelectPopup>,
                           public Shared::Utilities::ISharedUtility,
                           public Shared::Core::IoC::IIoC {
  ENGINE_COMPONENT("Game.BoosterSelectPopup")

 public:
  // Levels divisible by this are played hard.
  static constexpr int kHardLevelStep = 4;

  // Set by the template.
  Engine::Ref<Engine::Text> tittleText;
  Engine::Ref<Engine::SceneObject> playNormal;
  Engine::Ref<Engine::SceneObject> playHard;
  Engine::Ref<BaseButton> closeButton;
  Engine::Ref<BaseButton> goButton;
  Engine::Ref<Engine::Button> guideHardButton;
  // Takes the level as its one argument.
  Engine::LocalizedString tittleLocalizedString;

  void HandleBackKey() override;
  void ApplyFontBasedOnLocale() override;

  using BaseUIView::Init;
  // Wires the buttons; once, when the popup wakes.
  void Init();
  void HandleCloseButtonClick();
  void HandleGoButtonClick();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetTitle();
  void HandleGuideHardClick();

  Engine::Event<>::Subscription _closeClicked;
  Engine::Event<>::Subscription _goClicked;
  Engine::Event<>::Subscription _guideHardClicked;
};

}  // namespace Game
