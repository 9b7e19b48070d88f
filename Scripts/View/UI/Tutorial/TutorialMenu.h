// A three-page tutorial overlay that holds the game paused while it is up: each page's button
// opens the next page, the last one marks the tutorial done, saves and closes it.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/SceneObject.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class TutorialMenu : public SingtonUIView<TutorialMenu> {
  ENGINE_COMPONENT("Game.TutorialMenu")

 public:
  // Set by the template: the pages and the button on each.
  Engine::Ref<Engine::SceneObject> group0;
  Engine::Ref<Engine::SceneObject> group1;
  Engine::Ref<Engine::SceneObject> group2;
  Engine::Ref<BaseButton> step0Button;
  Engine::Ref<BaseButton> step1Button;
  Engine::Ref<BaseButton> step2Button;

  using BaseUIView::Init;
  // Wires the page buttons; once, when the menu wakes.
  void Init();
  // The first page only.
  void Reset();
  // A button that is none of the three is ignored.
  void HandleStepClick(BaseButton* button);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPages(bool page0, bool page1, bool page2);

  Engine::Event<>::Subscription _step0Clicked;
  Engine::Event<>::Subscription _step1Clicked;
  Engine::Event<>::Subscription _step2Clicked;
};

}  // namespace Game
