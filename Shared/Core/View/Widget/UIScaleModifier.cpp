/*
 * At start, anything but a tablet returns before a scaler is looked up or added, so phones gain no
 * component.
 */
#include "Shared/Core/View/Widget/UIScaleModifier.h"

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::View::Widget {

void UIScaleModifier::Start() {
  if (!Utilities::SharedUtilities::IsTablet()) return;
  _scaler = Utilities::SharedUtilities::GetOrAddComponent<Engine::CanvasScaler>(sceneObject());
  _scaler->SetMatchWidthOrHeight(1.0f);
}

}  // namespace Shared::Core::View::Widget
