/*
 * Flying the group throws std::logic_error at once, so the callback is dropped without being
 * called.
 */
#include "Shared/View/SharedFlyObject/ActionFlyObjectGroup.h"

#include <stdexcept>

namespace Shared::View::SharedFlyObject {

void ActionFlyObjectGroup::Fly(std::function<void(IActionFlyObjectGroup&)> /*onComplete*/) {
  throw std::logic_error("ActionFlyObjectGroup->Fly: not implemented");
}

}  // namespace Shared::View::SharedFlyObject
