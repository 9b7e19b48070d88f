// A button that shows an on or an off icon.
#pragma once

#include "Platform/Engine/SceneObject.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

class SettingButton : public BaseButton {
  ENGINE_COMPONENT("SettingButton")

 public:
  // Set by the template; either may be absent.
  Engine::SceneObject* onIcon = nullptr;
  Engine::SceneObject* offIcon = nullptr;

  // Shows the icon of the state and hides the other.
  void SetOn(bool on);
};
