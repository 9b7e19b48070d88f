// The pool of activity indicators the UI scene shows (by indicator class, from their templates).
#pragma once

#include <string_view>

#include "Shared/Core/Repository/Template/BehaviourPool.h"
#include "Shared/Core/View/UIViewRoles.h"

namespace Shared::Core::View::Loading {

class UIActivityIndicatorPool final : public Repository::Template::BehaviourPool<IUIActivityIndicator> {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.View.Loading.UIActivityIndicatorPool";
};

}  // namespace Shared::Core::View::Loading
