// The object templates of the age gate, built in code as an editor would lay them out, registered
// at their classes' template paths ("Shared/ParentControl/ParentControlDialog" and
// "Shared/ParentControl/YearItem"). The app registers them before the UI scene shows the dialog.
#pragma once

namespace Shared::View::ParentControl {

class ParentControlTemplates {
 public:
  static void Register();
};

}  // namespace Shared::View::ParentControl
