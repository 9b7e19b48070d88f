/*
 * Tweens the object through a raised midpoint to the end. Both positions are read once when Fly
 * starts, so moving either transform later does not change the path.
 */
#include "Shared/View/SharedFlyObject/ActionFlyObject.h"

#include "Platform/Engine/Tween.h"

namespace Shared::View::SharedFlyObject {

void ActionFlyObject::Fly(std::function<void(ISharedFlyObject&)> onComplete) {
  Engine::Vector3 start = _startTransform->position();
  Engine::Vector3 end = _endTransform->position();
  // From (0,0,0) to (4,0,0) with height 2 the midpoint is (2,2,0).
  Engine::Vector3 middle = (start + end) * 0.5f + Engine::Vector3::up() * static_cast<float>(_curveHeight);
  transform().SetPosition(start);
  Engine::Ref<ActionFlyObject> self = this;
  Engine::DOPath(transform(), {middle, end}, _durationInSeconds)
      .SetEase(Engine::Ease::InOutSine)
      .OnComplete([self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(*self);
      });
}

}  // namespace Shared::View::SharedFlyObject
