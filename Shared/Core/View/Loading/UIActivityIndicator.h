// The framework's activity indicator: a view with no behaviour of its own, shown and hidden by
// the UI scene.
#pragma once

#include "Shared/Core/IoC/SharedBehaviour.h"
#include "Shared/Core/View/UIViewRoles.h"

namespace Shared::Core::View::Loading {

class UIActivityIndicator : public IoC::SharedBehaviour, public IUIActivityIndicator {
  ENGINE_COMPONENT("Shared.Core.View.Loading.UIActivityIndicator")
};

}  // namespace Shared::Core::View::Loading
