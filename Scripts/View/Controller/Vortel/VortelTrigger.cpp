/*
 * Moves prop colliders between two layers as they pass through the trigger and tells each prop
 * whether it is falling. Enter and stay share TakeIn, so a prop refused at first is taken later,
 * once the vortel is uncorked or has grown enough. The layer doubles as the state: a collider
 * already moved to a different enter layer fails the exit-layer test and raises no second change.
 */
#include "Scripts/View/Controller/Vortel/VortelTrigger.h"

#include "Platform/Engine/Physics/LayerMask.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"

namespace Game {

void VortelTrigger::Awake() {
  _vortel = GetComponentInParent<Vortel>(true);
  _layerOnEnter = Engine::LayerMask::NameToLayer(references.layerOnEnter);
  _layerOnExit = Engine::LayerMask::NameToLayer(references.layerOnExit);
}

void VortelTrigger::SetLayerOnEnter(int layer) {
  _layerOnEnter = layer;
  // Awake reads the layer from its name, so the name must follow the number for a layer set before
  // waking to last.
  references.layerOnEnter = Engine::LayerMask::LayerToName(layer);
}

bool VortelTrigger::IsVortelCorked() const {
  const Vortel* vortel = _vortel.Get();
  return vortel && vortel->Corked;
}

void VortelTrigger::OnTriggerEnter(Engine::Collider& other) { TakeIn(other); }
void VortelTrigger::OnTriggerStay(Engine::Collider& other) { TakeIn(other); }

void VortelTrigger::TakeIn(Engine::Collider& other) {
  const Vortel* vortel = _vortel.Get();
  if (!vortel || vortel->Corked) return;
  Engine::SceneObject& object = other.sceneObject();
  if (object.layer() != _layerOnExit) return;
  FallingObject* prop = other.GetComponentInParent<FallingObject>(true);
  // An equal level is enough: size 3 takes a prop of level 3 but not 4. The size is 0 until
  // SetMinimumSize is called.
  if (!prop || _currentSize < prop->GetLevel(vortel->IsMainPlayer())) return;
  object.SetLayer(_layerOnEnter);
  prop->RaiseFallingStateChanged(true);
}

void VortelTrigger::OnTriggerExit(Engine::Collider& other) {
  // Whatever the vortel's state: a prop that leaves is handed back to the ground.
  if (!_vortel.Get()) return;
  FallingObject* prop = other.GetComponentInParent<FallingObject>(true);
  if (!prop) return;
  other.sceneObject().SetLayer(_layerOnExit);
  prop->RaiseFallingStateChanged(false);
}

}  // namespace Game
