// The tapping finger of a halo: it fades in, taps towards the target a few times, pauses and
// fades out, over and over. It turns to tap from the screen half the target is not in.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Shared::Core::View::Halo {

class HaloFinger : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Core.View.Halo.HaloFinger")

 public:
  // Editor-set; the group is added to the finger when missing.
  Engine::Ref<Engine::RectTransform> fingerTransform;
  Engine::Ref<Engine::CanvasGroup> fingerOpacityGroup;
  float fadeDuration = 0.8f;
  float tapDistance = 20.0f;
  float tapDuration = 0.2f;
  int tapCount = 2;
  Engine::Vector2 tapDirection = Engine::Vector2::down();
  // The running animation; empty when none.
  Engine::Sequence animationSequence;

  void PlayFingerAnimation(const Engine::RectTransform& targetButton);
  void StopFingerAnimation();

 private:
  Engine::RectTransform& Finger();
  Engine::CanvasGroup& OpacityGroup();
  void AdjustOrientation(const Engine::RectTransform& target);
};

}  // namespace Shared::Core::View::Halo
