/*
 * Steers a bot toward one prop at a time while a match is played. Update drops a sunk target,
 * searches when none is held and hands the target's position to the base class, which moves the
 * bot. The search and the vortel check share the detection radius, which the base sets on waking
 * and an empty search enlarges.
 */
#include "Scripts/View/Controller/Bot/BotTimerMedium.h"

#include <algorithm>

#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Time.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/VortelManager.h"

namespace Game {

using Engine::Vector3;

BotTimerMedium::BotTimerMedium() {
  _sensitivity = 9.0f;
  minDetectionRadius = 10.0f;
}

void BotTimerMedium::Awake() {
  BotVortelController::Awake();
  _isOverAggressive = false;
}

void BotTimerMedium::OnDestroy() {
  VortelController::OnDestroy();
  _target = nullptr;
  _collidersBuffer.fill(nullptr);
}

void BotTimerMedium::Update() {
  LevelManager* level = LevelManager::I();
  const Vortel* own = _vortel.Get();
  if (!level || !level->IsPlaying() || !canMove() || !own || own->IsDead()) return;
  // Dropping a sunk target ends this frame's work, so the next search runs a frame later.
  if (_target.Get() && DestroyTargetIfOutOfBounds()) return;
  if (!_target.Get()) _target = FindTarget(_isOverAggressive);
  // At level 3 with the default modifier the rate is 0.3 per second; it counts only while the
  // AI-bot switch is off.
  if (Engine::Transform* target = _target.Get())
    TryTranslate(target->position(), speedModifier * static_cast<float>(own->GetLevel()));
}

Engine::Transform* BotTimerMedium::FindTarget(bool findClosest) {
  _listTargetPos.clear();
  const Vector3 here = transform().position();
  // The buffer takes at most 10 colliders, so the farthest prop is the farthest of those returned.
  const int count =
      Engine::Physics::OverlapSphereNonAlloc(here, _detectionRadius, _collidersBuffer, eatableObjectsMask);
  for (int i = 0; i < count; ++i) {
    Engine::Collider* collider = _collidersBuffer[static_cast<std::size_t>(i)];
    if (FallingObject* prop = collider ? collider->GetComponent<FallingObject>() : nullptr)
      _listTargetPos.push_back(&prop->transform());
  }
  if (_listTargetPos.empty()) {
    _detectionRadius += Engine::Time::deltaTime() * searchSpeed;
    return nullptr;
  }
  // Stable sorting keeps props at equal distance in query order, so ties resolve the same way for
  // the same query result.
  std::stable_sort(_listTargetPos.begin(), _listTargetPos.end(),
                   [here, findClosest](const Engine::Transform* a, const Engine::Transform* b) {
                     const float da = Vector3::Distance(here, a->position());
                     const float db = Vector3::Distance(here, b->position());
                     return findClosest ? da < db : da > db;
                   });
  return _listTargetPos.front();
}

bool BotTimerMedium::AreVortelsAround() const {
  const VortelManager* registry = VortelManager::I();
  if (!registry) return false;
  const Vector3 here = transform().position();
  // Dead vortels in the registry count here too, and a distance equal to the radius does not.
  for (const Vortel* v : registry->GetAllVortels())
    if (v != _vortel.Get() && Vector3::Distance(here, v->transform().position()) < _detectionRadius) return true;
  return false;
}

}  // namespace Game
