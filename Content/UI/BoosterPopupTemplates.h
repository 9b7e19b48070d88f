// The booster popups' object templates: the buy popup (the kind's icon, the coin price on the buy
// button, the ad button, close) and the pre-match popup (the level title, the normal and hard
// looks with the hard-mode hint, the two booster buttons, close and Go).
#pragma once

namespace Content {

class BoosterPopupTemplates {
 public:
  static constexpr const char* kBuyPopupPath = "UI/BoosterBuyPopup";
  static constexpr const char* kSelectPopupPath = "UI/BoosterSelectPopup";
  // The pre-match title; its one argument is the level.
  static constexpr const char* kTitleKey = "booster_select.title";
  static void Register();
};

}  // namespace Content
