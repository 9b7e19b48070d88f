/*
 * Subscribes to the click at start through a Ref, so a click that finds the component gone or no
 * ad service does nothing.
 */
#include "Shared/View/Ad/LaunchTestSuiteButton.h"

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::View::Ad {

void LaunchTestSuiteButton::Start() {
  if (!button) button = Utilities::SharedUtilities::GetOrAddComponent<Engine::Button>(sceneObject());
  Engine::Ref<LaunchTestSuiteButton> self(this);
  button->onClick().Subscribe([self] {
    if (LaunchTestSuiteButton* owner = self.Get())
      if (owner->_adService) owner->_adService->LaunchTestSuite();
  });
}

}  // namespace Shared::View::Ad
