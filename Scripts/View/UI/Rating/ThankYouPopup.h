// The thanks after the rating prompt; OK (or back) takes the player home and unfreezes the game.
#pragma once

#include "Platform/Engine/Object.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class ThankYouPopup : public SingtonUIView<ThankYouPopup> {
  ENGINE_COMPONENT("Game.ThankYouPopup")

 public:
  // Set by the template.
  Engine::Ref<BaseButton> okButton;

  void HandleBackKey() override;
  void Show(const Params& params = {}) override;

  using BaseUIView::Init;
  // Wires OK; once, when the popup wakes.
  void Init();
  void HandleOkClick();

 protected:
  void Awake() override;

 private:
  Engine::Event<>::Subscription _okClicked;
};

}  // namespace Game
