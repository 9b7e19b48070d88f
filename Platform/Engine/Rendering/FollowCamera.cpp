/*
 * Moves each rig to its targets, then lets the single live one pass its pose to the main camera.
 */
#include "Platform/Engine/Rendering/FollowCamera.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Runtime.h"

namespace Engine {

bool FollowCamera::isLive() const {
  if (!isActiveAndEnabled()) return false;
  const FollowCamera* best = nullptr;
  for (Component* c : Runtime::Current().components()) {
    auto* rig = dynamic_cast<const FollowCamera*>(c);
    // Strictly greater, so on a tie the rig listed earlier stays: two at priority 10 leave the
    // first one live.
    if (rig && rig->isActiveAndEnabled() && (!best || rig->_priority > best->_priority)) best = rig;
  }
  return best == this;
}

void FollowCamera::LateUpdate() {
  if (Transform* target = _follow.Get()) transform().SetPosition(target->position() + _followOffset);
  // Comes after the move so that the rig turns from its new position.
  if (Transform* target = _lookAt.Get()) transform().LookAt(*target);
  if (!isLive()) return;
  if (Camera* camera = Camera::main()) {
    camera->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    camera->SetFieldOfView(_fieldOfView);
  }
}

}  // namespace Engine
