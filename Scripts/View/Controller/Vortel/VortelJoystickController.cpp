/*
 * Turns the stick's direction into one frame of player movement, in a fixed order: checks, turn,
 * slide, brake, move. The turn comes first because the wall ray follows the new forward direction.
 * The brake comes after the slide because it has to test the path that is really left to travel.
 */
#include "Scripts/View/Controller/Vortel/VortelJoystickController.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/VortelManager.h"
#include "Scripts/View/Skin/Skin.h"

namespace Game {

using Engine::Vector3;

void VortelJoystickController::Awake() {
  // The base fills _vortel and subscribes to the level timer; without it Update would never get
  // past its checks.
  VortelController::Awake();
  _cachedTransform = &transform();
}

bool VortelJoystickController::TryGetWallHit(Engine::RaycastHit& hit) {
  const int count = Engine::Physics::RaycastNonAlloc(transform().position(), transform().forward(), _wallRaycasts,
                                                     wallDetectionDistance, invisibleWallLayer);
  hit = count > 0 ? _wallRaycasts[0] : Engine::RaycastHit{};
  return count > 0;
}

bool VortelJoystickController::CheckTranslationCollisions(Vector3 movement, Engine::RaycastHit& hit) {
  // The query reports its hits nearest first, so the first is the wall the vortel meets.
  const int count = Engine::Physics::RaycastNonAlloc(transform().position(), movement.normalized(),
                                                     _translationRaycasts, movement.magnitude(), invisibleWallLayer);
  hit = count > 0 ? _translationRaycasts[0] : Engine::RaycastHit{};
  return count > 0;
}

void VortelJoystickController::Update() {
  LevelManager* level = LevelManager::I();
  if (!level || !level->IsPlaying() || !canMove()) return;
  Engine::Joystick* stick = VortelManager::I()->joystick.Get();
  Vortel* vortel = _vortel.Get();
  Engine::Transform* self = _cachedTransform.Get();
  if (!stick || !vortel || !self) return;

  const Engine::Vector2 dir = stick->Direction();
  Rotate(dir);
  constexpr float sensitivity = Define::Vortel::JOYSTICK_SENSITIVITY;
  Vector3 movement{dir.x * sensitivity, 0.0f, dir.y * sensitivity};

  // Slide along a wall ahead: drop the share of the motion that goes into it.
  Engine::RaycastHit hit;
  // Only motion into the wall is changed. A movement of (1, 0, 1) against the normal (-1, 0, 0)
  // has a dot product of -1 and becomes (0, 0, 1).
  if (TryGetWallHit(hit) && Vector3::Dot(movement, hit.normal) < 0.0f) {
    const float normalSqr = hit.normal.sqrMagnitude();
    if (normalSqr >= Engine::Mathf::Epsilon) movement -= hit.normal * (Vector3::Dot(movement, hit.normal) / normalSqr);
  }
  // Brake before a wall on the way: the nearer it is, the shorter the step.
  if (movement.magnitude() > 0.0f && CheckTranslationCollisions(movement, hit))
    movement = movement.normalized() * Engine::Mathf::Max(hit.distance - kWallGap, 0.0f);

  const float dt = Engine::Time::deltaTime();
  const float moving = movement.normalized().sqrMagnitude();
  // Each frame closes a share dt of the gap: from 0 toward 1, a 0.02 s frame gives 0.02.
  _moveSpeed = Engine::Mathf::Lerp(_moveSpeed, moving, Engine::Mathf::Clamp01(dt));
  if (vortel->IsChaosMode())
    if (Skin* chaos = vortel->chaosSkin()) chaos->SetAnimationSpeed(_moveSpeed);

  _previousMovement = self->position();
  // A braked movement is still scaled here: with a wall 0.6 away its length is 0.5, and at speed 1
  // a 0.02 s frame moves 0.01, so the vortel slows gradually toward the gap.
  self->SetPosition(self->position() + movement * (dt * vortel->GetSpeed()));
}

}  // namespace Game
