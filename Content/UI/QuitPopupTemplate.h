// The quit popup's object template at "UI/QuitPopup": a dimmed full-screen root on the popup layer
// with a message box holding the question and the yes and no buttons.
#pragma once

namespace Content {

class QuitPopupTemplate {
 public:
  static constexpr const char* kPath = "UI/QuitPopup";
  static void Register();
};

}  // namespace Content
