// A button with an on-object and an off-object, of which it shows the one of its state (the
// settings popups' switches).
#pragma once

#include "Platform/Engine/SceneObject.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

class ToggleButton : public BaseButton {
  ENGINE_COMPONENT("ToggleButton")

 public:
  // Set by the template; an absent one is skipped.
  Engine::SceneObject* onObj = nullptr;
  Engine::SceneObject* offObj = nullptr;

  // Shows the object of the state and hides the other.
  void SetOn(bool on);
};
