// The pool of floating messages the UI scene shows (by message class, from their templates).
#pragma once

#include <string_view>

#include "Shared/Core/Repository/Template/BehaviourPool.h"
#include "Shared/Core/View/UIViewRoles.h"

namespace Shared::Core::View::FloatingMessage {

class UIFloatingMessagePool final : public Repository::Template::BehaviourPool<IUIFloatingMessage> {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.View.FloatingMessage.UIFloatingMessagePool";
};

}  // namespace Shared::Core::View::FloatingMessage
