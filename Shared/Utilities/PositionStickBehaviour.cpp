/*
 * Copies the followed transform's position in Update; Awake fills in the own transform only if
 * none was set, and an empty reference skips the move.
 */
#include "Shared/Utilities/PositionStickBehaviour.h"

namespace Shared::Utilities {

void PositionStickBehaviour::Awake() {
  if (!_myTransform) _myTransform = &transform();
}

void PositionStickBehaviour::Update() {
  Engine::Transform* mine = _myTransform.Get();
  Engine::Transform* following = _following.Get();
  if (mine && following) mine->SetPosition(following->position());
}

}  // namespace Shared::Utilities
