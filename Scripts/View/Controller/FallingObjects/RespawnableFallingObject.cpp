/*
 * Records the world position and rotation at start; normal and forced disposal both run the base's
 * once-only DisableObject.
 */
#include "Scripts/View/Controller/FallingObjects/RespawnableFallingObject.h"

namespace Game {

void RespawnableFallingObject::Start() {
  _savedPosition = transform().position();
  _savedRotation = transform().rotation();
}

void RespawnableFallingObject::DisableObject() {
  if (!isDestroyed()) FallingObjectBehaviour::DisableObject();
}

void RespawnableFallingObject::ForceDisableObject() {
  if (!isDestroyed()) FallingObjectBehaviour::DisableObject();
}

// Only raises the event; the destroyed mark and the object are left as they are.
void RespawnableFallingObject::HandleOnDisableCompleted() {
  if (IsAlive()) OnDisableCompleted().Invoke(this);
}

void RespawnableFallingObject::Respawn() {
  transform().SetPositionAndRotation(_savedPosition, _savedRotation);
  SetCollidersActive(true);
}

}  // namespace Game
