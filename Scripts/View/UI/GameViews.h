// The game flow's screens and popups, reached by class name through the screen manager (id
// "UI/" + the name), so the flow does not depend on the view classes. A view without a template
// is logged as "cannot find path=" + the id, as SingtonUIView::I() logs it, and the step is skipped.
#pragma once

#include <string>
#include <string_view>

#include "UtilityFramework/UI/BaseUIView.h"

namespace Game {

class GameViews {
 public:
  // "UI/" + the class name.
  static std::string Id(std::string_view className);
  // The copy the next show uses, or the one showing; none without a template.
  static BaseUIView* Get(std::string_view className);
  // The view's own Show: a unique view already showing is left as it is.
  static BaseUIView* Show(std::string_view className, const BaseUIView::Params& params = {});
  // Nothing when the view is not showing.
  static void Hide(std::string_view className);
  static bool IsShowing(std::string_view className);
  // The view as one of its interfaces; none without a template or when it lacks the interface.
  template <class I>
  static I* As(std::string_view className) {
    return dynamic_cast<I*>(Get(className));
  }
};

}  // namespace Game
