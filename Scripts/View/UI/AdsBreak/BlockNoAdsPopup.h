// A short animated message for a rewarded ad that failed with a reason for the player: the box
// pops in, fades out and the popup hides itself 2 s of real time after it showed, also while the
// game is paused. A show while it is up only replaces the text.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Text.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class BlockNoAdsPopup : public SingtonUIView<BlockNoAdsPopup> {
  ENGINE_COMPONENT("Game.BlockNoAdsPopup")

 public:
  static constexpr float kFadeIn = 0.5f;
  static constexpr float kGrow = 1.5f;
  static constexpr float kGrowScale = 1.5f;
  static constexpr float kFadeOut = 0.5f;

  // Set by the template: the message box and its text.
  Engine::Ref<Engine::CanvasGroup> messageGroup;
  Engine::Ref<Engine::Text> messageText;

  using BaseUIView::Init;
  // Builds the reusable message sequence; once, when the popup wakes.
  void Init();
  // args[0]: the message, already localised.
  void Show(const Params& args = {}) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Sequence _fadeSequence;
};

}  // namespace Game
