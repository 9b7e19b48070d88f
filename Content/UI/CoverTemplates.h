// The covers' object templates: the ad-break cover and the plain block cover (full-screen, on top
// of everything), the no-ads message box, and the three-page tutorial.
#pragma once

namespace Content {

class CoverTemplates {
 public:
  static constexpr const char* kAdsBreakMenuPath = "UI/AdsBreakMenu";
  static constexpr const char* kBlockMenuPath = "UI/BlockMenu";
  static constexpr const char* kBlockNoAdsPopupPath = "UI/BlockNoAdsPopup";
  static constexpr const char* kTutorialMenuPath = "UI/TutorialMenu";
  static void Register();
};

}  // namespace Content
