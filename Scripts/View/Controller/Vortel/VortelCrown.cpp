/*
 * Spins the crown a little each frame and sets its uniform scale on request; both do nothing
 * without a linked crown transform.
 */
#include "Scripts/View/Controller/Vortel/VortelCrown.h"

#include <algorithm>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"

namespace Game {

void VortelCrown::SetSize(float ratio) {
  Engine::Transform* crown = references.crownTransform.Get();
  if (!crown) return;
  crown->SetLocalScale(Engine::Vector3::one() * std::clamp(ratio, 0.1f, 1.0f));
}

void VortelCrown::Update() {
  Engine::Transform* crown = references.crownTransform.Get();
  if (!crown) return;
  const float degrees = references.rotationSpeed * Engine::Time::deltaTime();
  // Multiplying on the right applies the step in the crown's own frame, so a tilted crown spins
  // about its tilted axis.
  crown->SetLocalRotation(crown->localRotation() * Engine::Quaternion::AngleAxis(degrees, Engine::Vector3::up()));
}

}  // namespace Game
