/*
 * Steers a bot by a physics search repeated each frame. The level timer's events switch canMove,
 * and Update acts only while that flag and the level's playing state both hold. No target is kept
 * between frames: a prop is chosen afresh, or the sphere widens for the next frame.
 */
#include "Scripts/View/Controller/Bot/AiController.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Time.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/TimersManager.h"

namespace Game {

using Engine::Vector3;

void AiController::Awake() {
  Timer& timer = TimersManager::levelTimer();
  // The callbacks capture this, so the subscriptions are held as members and dropped in OnDestroy.
  _timerStarted = timer.OnTimerStarted.Scoped([this] { StartMoving(); });
  _timerEnded = timer.OnTimerEnded.Scoped([this] { StopMoving(); });
}

void AiController::OnDestroy() {
  _timerStarted.Reset();
  _timerEnded.Reset();
}

void AiController::Start() { detectionRadius = minDetectionRadius; }

void AiController::StopMoving() {
  canMove = false;
  if (Engine::Rigidbody* body = rig.Get()) body->SetVelocity(Vector3::zero());
}

void AiController::Update() {
  LevelManager* level = LevelManager::I();
  if (!level || !level->IsPlaying() || !canMove) return;
  const float dt = Engine::Time::deltaTime();
  const Vector3 here = transform().position();
  const std::vector<Engine::Collider*> found =
      Engine::Physics::OverlapSphere(here, detectionRadius, eatableObjectsMask);
  const Vortel* own = vortel.Get();
  // Without a vortel the limit is 0, so only props with no footprint pass.
  const float fits = own ? own->GetSize() : 0.0f;
  const Engine::Collider* best = nullptr;
  float bestDistance = kMaxPickDistance;
  bool accepted = false;
  for (const Engine::Collider* collider : found) {
    const Engine::Renderer* renderer = collider->GetComponent<Engine::Renderer>();
    if (!renderer) continue;
    const Vector3 extents = renderer->bounds().extents;
    // The footprint's diagonal must fit: extents 3 and 4 give sides 6 and 8, which need size 10.
    if (std::hypot(2.0f * extents.x, 2.0f * extents.z) > fits) continue;
    accepted = true;
    // Takes effect in the next search; this frame's hits are already gathered.
    detectionRadius = minDetectionRadius;
    const float d = Vector3::Distance(here, collider->transform().position());
    if (d < bestDistance) {
      best = collider;
      bestDistance = d;
    }
  }
  if (!accepted) {
    detectionRadius += dt * searchSpeed;
    return;
  }
  if (!best) return;
  Vector3 from = here;
  Vector3 to = best->transform().position();
  from.y = 0.0f;
  to.y = 0.0f;
  const Vector3 offset = to - from;
  // Zero within 0.00001 of the prop.
  const Vector3 direction = offset.normalized();
  // Height is kept. A 0.02 s frame moves 0.1 units, and the clamp limits long frames to 1 unit.
  transform().SetPosition(here + Vector3{direction.x, 0.0f, direction.z} * Engine::Mathf::Clamp01(dt * kSpeed));
}

}  // namespace Game
