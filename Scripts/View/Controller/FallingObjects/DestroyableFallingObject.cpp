/*
 * Both paths end in the base's once-only disposal; the normal one needs an active object, the
 * forced one a live behaviour.
 */
#include "Scripts/View/Controller/FallingObjects/DestroyableFallingObject.h"

namespace Game {

void DestroyableFallingObject::DisableObject() {
  if (sceneObject().activeInHierarchy()) FallingObjectBehaviour::DisableObject();
}

void DestroyableFallingObject::ForceDisableObject() {
  if (IsAlive()) FallingObjectBehaviour::DisableObject();
}

}  // namespace Game
