/*
 * Disposes of the prop through the base's once-only DisableObject and then raises one static event
 * shared by every prop of this type. The forced path goes straight to the base, so it raises
 * OnDisableCompleted but not the static event.
 */
#include "Scripts/View/Controller/FallingObjects/DeactivableFallingObject.h"

namespace Game {

Engine::Event<DeactivableFallingObject*, int>& DeactivableFallingObject::onDisabled() {
  static Engine::Event<DeactivableFallingObject*, int> event;
  return event;
}

void DeactivableFallingObject::Awake() {
  FallingObjectBehaviour::Awake();
  _rigid = GetComponent<Engine::Rigidbody>();
}

void DeactivableFallingObject::OnEnable() {
  if (_rigid) return;
  _rigid = GetComponent<Engine::Rigidbody>();
  if (Engine::Rigidbody* body = _rigid.Get()) body->SetAngularVelocity(Engine::Vector3::zero());
}

void DeactivableFallingObject::DisableObject() {
  // The base returns silently on a repeated call, so without this check the event would be raised
  // again.
  if (isDestroyed()) return;
  FallingObjectBehaviour::DisableObject();
  onDisabled().Invoke(this, 2);
}

void DeactivableFallingObject::ForceDisableObject() {
  if (IsAlive()) FallingObjectBehaviour::DisableObject();
}

void DeactivableFallingObject::HandleOnDisableCompleted() {
  if (IsAlive()) OnDisableCompleted().Invoke(this);
}

}  // namespace Game
