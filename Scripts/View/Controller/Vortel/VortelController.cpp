/*
 * Gates a vortel's movement on the level timer and turns it at a bounded rate. Waking subscribes
 * to the timer's start and end, which call the virtual StartMoving and StopMoving, so a derived
 * steering's overrides run too. The flag they set is only stored here: Rotate ignores it, and a
 * derived Update has to check canMove itself.
 */
#include "Scripts/View/Controller/Vortel/VortelController.h"

#include <cmath>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "UtilityFramework/Maths/MathUtils.h"

namespace Game {

void VortelController::Awake() {
  Timer& timer = TimersManager::levelTimer();
  _timerStarted = timer.OnTimerStarted.Scoped([this] { StartMoving(); });
  _timerEnded = timer.OnTimerEnded.Scoped([this] { StopMoving(); });
  _vortel = GetComponent<Vortel>();
  _rigidBody = GetComponent<Engine::Rigidbody>();
}

void VortelController::OnDestroy() {
  _timerStarted.Reset();
  _timerEnded.Reset();
}

void VortelController::OnEnable() {
  if (TimersManager::levelTimer().IsActive()) StartMoving();
}

void VortelController::StartMoving() { _canMove = true; }

void VortelController::StopMoving() {
  _canMove = false;
  if (Engine::Rigidbody* body = _rigidBody.Get()) {
    body->SetVelocity(Engine::Vector3::zero());
    body->SetAngularVelocity(Engine::Vector3::zero());
  }
}

void VortelController::Rotate(Engine::Vector2 dir) {
  if (dir.magnitude() <= kDeadZone) return;
  const Engine::Quaternion target = Engine::Quaternion::Euler(0.0f, MathUtils::Vector2ToAngle(dir), 0.0f);
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product below.
  const Engine::Quaternion current = transform().rotation();
  // Rotations this close count as equal: the target is taken as is.
  if (std::abs(Engine::Quaternion::Dot(current, target)) > 0.999999f) {
    transform().SetRotation(target);
    return;
  }
  // A 0.02 s frame turns at most 14.4 degrees, so a half turn takes 0.25 s.
  transform().SetRotation(Engine::Quaternion::RotateTowards(current, target, kTurnRate * Engine::Time::deltaTime()));
}

}  // namespace Game
