/*
 * Eases a camera object after its target in LateUpdate, position first and rotation second.
 */
#include "Scripts/View/Controller/Camera/CameraSmoothFollow.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"

namespace Game {

void CameraSmoothFollow::Awake() { _cachedTransform = &transform(); }

void CameraSmoothFollow::SetFov(float f) {
  fov = f;
  // LateUpdate does not apply fov, so writing the field alone leaves the camera unchanged.
  if (Engine::Camera* c = camera.Get()) c->SetFieldOfView(f);
}

void CameraSmoothFollow::LateUpdate() {
  Engine::Transform* followed = target.Get();
  if (!followed) return;
  const float dt = Engine::Time::deltaTime();
  const Engine::Vector3 desired =
      followed->position() + Engine::Vector3::up() * height - followed->forward() * distance;
  const Engine::Vector3 position = _cachedTransform->position();
  // heightDamping eases all three axes, not just height. At its default of 0 the object does not
  // move.
  const Engine::Vector3 moved = position + (desired - position) * Engine::Mathf::Clamp01(dt * heightDamping);
  _cachedTransform->SetPosition(moved);
  // Facing is taken from the new position, so the turn matches where the object now stands.
  const Engine::Quaternion facing = Engine::Quaternion::LookRotation(followed->position() - moved);
  _cachedTransform->SetRotation(
      Engine::Quaternion::Slerp(_cachedTransform->rotation(), facing, Engine::Mathf::Clamp01(dt * rotationDamping)));
}

}  // namespace Game
