#include "Scripts/View/Borrowed/LayerSwitch.h"

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/LayerMask.h"

namespace Game::Borrowed {

namespace {

// A name no layer carries leaves the object where it is.
void MoveToLayer(Engine::Collider& other, const std::string& layerName) {
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  if (layer >= 0) other.sceneObject().SetLayer(layer);
}

}  // namespace

void LayerSwitch::OnTriggerEnter(Engine::Collider& other) { MoveToLayer(other, EndLayer); }

void LayerSwitch::OnTriggerExit(Engine::Collider& other) { MoveToLayer(other, BeginLayer); }

}  // namespace Game::Borrowed
