// The settings popups' object templates: the pause popup (sound-effects and vibration switches,
// resume, home, version) and the home screen's settings popup (the same switches, the consent edit
// control, the do-not-sell switch, close, version).
#pragma once

namespace Content {

class SettingPopupTemplates {
 public:
  static constexpr const char* kPausePopupPath = "UI/PausePopup";
  static constexpr const char* kSettingPopupPath = "UI/SettingPopup";
  static void Register();
};

}  // namespace Content
