// One star of the rating prompt: its button, and its animator's bool "isLit" that shows it lit.
#pragma once

#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::View::StoreRating {

class StoreRatingStar : public Core::IoC::SharedBehaviour {
  ENGINE_COMPONENT("Shared.View.StoreRating.StoreRatingStar")

 public:
  // The animator parameter id of "isLit".
  static constexpr int IsLit = Engine::Animator::StringToHash("isLit");

  // Editor-set.
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Animator> animator;

  Engine::Button* Button() const { return button.Get(); }

  // Nothing without an animator.
  void SetLightState(bool isLit);
  void LightUp() { SetLightState(true); }
  void LightOff() { SetLightState(false); }
};

}  // namespace Shared::View::StoreRating
