#include "Scripts/View/Controller/FallingObjects/FallingObjectBehaviour.h"

#include "Scripts/View/Controller/FallingObjects/FallingObject.h"

namespace Game {

void FallingObjectBehaviour::Awake() {
  _cachedTransform = &transform();
  auto* self = dynamic_cast<FallingObject*>(this);
  _fallingObject = self ? self : GetComponent<FallingObject>();
}

void FallingObjectBehaviour::SetFallingObject(FallingObject* fallingObject) { _fallingObject = fallingObject; }

void FallingObjectBehaviour::DisableObject() {
  if (_isDestroyed) return;
  _isDestroyed = true;
  _onDisableCompleted.Invoke(this);
  Engine::Destroy(&sceneObject());
}

void FallingObjectBehaviour::HandleOnDisableCompleted() { _onDisableCompleted.Invoke(this); }

void FallingObjectBehaviour::SetCollidersActive(bool active) {
  FallingObject* prop = fallingObject();
  if (!prop) return;
  for (const Engine::Ref<Engine::Collider>& ref : prop->Colliders())
    if (Engine::Collider* collider = ref.Get()) collider->SetEnabled(active);
}

bool FallingObjectBehaviour::IsValidTarget(int level) const {
  const FallingObject* prop = fallingObject();
  if (_isDestroyed || !prop || prop->OnlyForPlayer()) return false;
  if (transform().position().y < 0.0f) return false;
  return level >= prop->BotSizeRequired();
}

}  // namespace Game
