// What the pause and settings popups share: the sound-effects and vibration switches (one button
// per state, either flips the setting), and the version label.
#pragma once

#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Text.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

namespace Game {

class SettingSwitches {
 public:
  // The on button exactly when the setting is on, the off button otherwise.
  static void Set(const Engine::Ref<BaseButton>& onButton, const Engine::Ref<BaseButton>& offButton, bool on);
  // Through the profile's setters, which raise their change events.
  static void FlipSfx();
  static void FlipVibrate();
  // "Version " + the app's version + " (" + the version code + ")".
  static std::string VersionText();
  static void SetVersionText(const Engine::Ref<Engine::Text>& text);
  // The current match's play time in whole seconds, held within the range of int.
  static int TotalPlayTimeSeconds();
};

}  // namespace Game
