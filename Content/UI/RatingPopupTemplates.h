// The rating popups' object templates: the prompt with its five star toggles and close, and the
// thank-you popup with OK.
#pragma once

namespace Content {

class RatingPopupTemplates {
 public:
  static constexpr const char* kFakeRatingPopupPath = "UI/FakeRatingPopup";
  static constexpr const char* kThankYouPopupPath = "UI/ThankYouPopup";
  static void Register();
};

}  // namespace Content
