// What the pause and settings popups share: the sound-effects and vibration switches (one button
// per state, either flips the setting), and the version label.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Text.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

namespace Game {

class SettingSwitches {
 public:
  using Face = Engine::Ref<BaseButton>;

  // Both faces of each switch call its handler.
  void Wire(const Face& sfxOn, const Face& sfxOff, const Face& vibrateOn, const Face& vibrateOff,
            const std::function<void()>& onSfx, const std::function<void()>& onVibrate);
  // Each switch shows its on face exactly when its setting is on, and its off face otherwise.
  static void Show(const Face& sfxOn, const Face& sfxOff, const Face& vibrateOn, const Face& vibrateOff);
  // Through the profile's setters, which raise their change events.
  static void FlipSfx();
  static void FlipVibrate();
  // "Version " + the app's version + " (" + the version code + ")".
  static std::string VersionText();
  static void SetVersionText(const Engine::Ref<Engine::Text>& text);
  // The current match's play time in whole seconds, held within the range of int.
  static int TotalPlayTimeSeconds();

 private:
  std::array<Engine::Event<>::Subscription, 4> _clicks;
};

}  // namespace Game
