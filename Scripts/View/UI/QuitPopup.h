// The yes/no popup that closes the app: yes quits, no and the back key hide it.
#pragma once

#include "Platform/Engine/Object.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class QuitPopup : public SingtonUIView<QuitPopup> {
  ENGINE_COMPONENT("Game.QuitPopup")

 public:
  // Set by the template.
  Engine::Ref<BaseButton> yesButton;
  Engine::Ref<BaseButton> noButton;

  using BaseUIView::Init;
  // Wires the buttons; once, when the popup wakes.
  void Init();
  void HandleBackKey() override;
  void HandleQuit();
  void Resume();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Event<>::Subscription _yesClicked;
  Engine::Event<>::Subscription _noClicked;
};

}  // namespace Game
