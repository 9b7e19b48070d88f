/*
 * Takes a prop from its first contact with a vortel to its disposal. Entering a trigger lists the
 * prop, and a scoring contact checks the level, pays the vortel and schedules DisableObject. The
 * paid mark is shared through the FallingObject, while each behaviour keeps its own destroyed
 * mark.
 */
#include "Scripts/View/Controller/FallingObjects/FallingObjectBehaviour.h"

#include "Scripts/Define/Tags.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

namespace Game {

void FallingObjectBehaviour::Awake() {
  _cachedTransform = &transform();
  // A FallingObject is itself such a behaviour and becomes its own prop; other behaviours look for
  // one beside them and may end up with null.
  auto* self = dynamic_cast<FallingObject*>(this);
  _fallingObject = self ? self : GetComponent<FallingObject>();
}

void FallingObjectBehaviour::SetFallingObject(FallingObject* fallingObject) { _fallingObject = fallingObject; }

void FallingObjectBehaviour::DisableObject() {
  if (_isDestroyed) return;
  // Set before the event, so a subscriber that calls DisableObject again returns at once.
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

void FallingObjectBehaviour::OnTriggerEnter(Engine::Collider& other) {
  if (_isDestroyed) return;
  // Listed before the payment below, which takes the prop off again; in the reverse order a
  // swallowed prop would be listed after its payment.
  if (Vortel* vortel = other.GetComponentInParent<Vortel>(true)) vortel->AddObject(this);
  if (other.sceneObject().tag() == Tags::SLIME_CORE) EatFallingObject(other);
}

void FallingObjectBehaviour::OnTriggerExit(Engine::Collider& other) {
  if (!_isDestroyed && other.sceneObject().tag() == Tags::PIPE_BOTTOM) EatFallingObject(other);
}

bool FallingObjectBehaviour::isPaid() const {
  const FallingObject* prop = fallingObject();
  return prop && prop->_isPaid;
}

void FallingObjectBehaviour::EatFallingObject(Engine::Collider& other) {
  Vortel* vortel = other.GetComponentInParent<Vortel>(true);
  FallingObject* prop = fallingObject();
  if (!vortel || !prop) return;
  const int requirement = prop->GetLevel(vortel->IsMainPlayer());
  // A refused prop stays listed and unpaid, so a later contact can still pay once the vortel has
  // grown; a level equal to the requirement is enough.
  if (vortel->GetLevel() < requirement) return;
  // Done before the paid check, so a prop that was already paid for still leaves this vortel's
  // list.
  vortel->RemoveObject(this);
  // Paid once: a prop that reaches a second scoring collider before its disposal, or one that
  // several behaviours carry, would otherwise count again toward score and growth.
  if (prop->_isPaid) return;
  prop->_isPaid = true;
  vortel->AddScore(requirement);
  DelayDisableObject();
}

void FallingObjectBehaviour::DelayDisableObject() {
  if (!isActiveAndEnabled()) return;
  // Holds a handle, not a pointer, because the prop may be destroyed by other means before the
  // delay ends.
  BehaviourExtension::InvokeDelay(this, kDisposalDelay, [self = Engine::Ref<FallingObjectBehaviour>(this)] {
    if (FallingObjectBehaviour* b = self.Get()) b->DisableObject();
  });
}

}  // namespace Game
