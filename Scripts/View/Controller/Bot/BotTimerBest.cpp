/*
 * Drives a bot toward props it can eat, judged by level and distance. Update checks the match and
 * the vortel's state, then Move either follows the held prop or searches again. While the service
 * switch is on, a chosen prop is held across frames and marked on the prop itself, so other bots
 * using this search pass over it until ReleaseHeld clears the mark.
 */
#include "Scripts/View/Controller/Bot/BotTimerBest.h"

#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/LevelManager.h"

namespace Game {

using Engine::Vector3;

void BotTimerBest::Awake() {
  BotVortelController::Awake();
  _detectionRadius = minDetectionRadius;
}

void BotTimerBest::OnDestroy() {
  BotVortelController::OnDestroy();
  // The mark lives on the prop, so without this it would stay skipped after its holder is gone.
  ReleaseHeld();
  _detectedColliders.fill(nullptr);
}

// Asked again at each call, so the switch can change mid-chase; a missing service counts as off.
bool BotTimerBest::SwitchOn() const { return _aiBotService && _aiBotService->IsValidate(); }

void BotTimerBest::Update() {
  LevelManager* level = LevelManager::I();
  if (!level || !level->IsPlaying() || !canMove()) return;
  const Vortel* own = _vortel.Get();
  if (!own || own->IsDead() || own->IsStunned() || own->IsDisabled()) return;
  Move();
}

void BotTimerBest::Move() {
  FallingObject* held = _held.Get();
  if (SwitchOn() && held && IsStillValid(*held)) {
    // Props move as vortels pull them: follow the held one.
    _targetPos = held->transform().position();
  } else {
    // Without the switch the bot picks anew every frame and marks nothing.
    ReleaseHeld();
    if (Engine::SceneObject* picked = GetClosestEatableObject()) {
      _targetPos = picked->transform().position();
      if (SwitchOn()) _held = picked->GetComponent<FallingObject>();
    }
  }
  // When the search finds nothing, _targetPos keeps its last value and the bot goes on toward that
  // point.
  TryTranslate(_targetPos, kMoveModifier);
}

bool BotTimerBest::IsStillValid(const FallingObject& prop) const {
  // A prop at height exactly 0 still counts; below that it is given up.
  return !prop.isDestroyed() && !prop.isPaid() && prop.transform().position().y >= 0.0f;
}

void BotTimerBest::ReleaseHeld() {
  if (FallingObject* held = _held.Get()) held->SetIsMarkAtSkipTarget(false);
  _held = nullptr;
}

int BotTimerBest::GetCloseEatableColliders() {
  const int count = Engine::Physics::OverlapSphereNonAlloc(transform().position(), _detectionRadius, _detectedColliders,
                                                           eatableObjectsMask);
  // An empty sphere widens here and one with only unsuitable hits widens in the caller, so the
  // radius grows at most once per search.
  if (count == 0) _detectionRadius += Engine::Time::deltaTime() * searchSpeed;
  return count;
}

Engine::SceneObject* BotTimerBest::GetClosestEatableObject() {
  const int count = GetCloseEatableColliders();
  if (count == 0) return nullptr;
  const int level = OwnLevel();
  const Vector3 here = transform().position();
  FallingObject* best = nullptr;
  float bestDistance = kMaxPickDistance;
  bool accepted = false;
  // Only the first count entries belong to this search; later slots may hold older hits.
  for (int i = 0; i < count; ++i) {
    Engine::Collider* collider = _detectedColliders[static_cast<std::size_t>(i)];
    FallingObject* prop = collider ? collider->GetComponent<FallingObject>() : nullptr;
    // With an own level of 3, a prop of level 3 passes and one of level 4 does not. The mark check
    // ignores who set it, so Move releases its own prop before searching, which lets that prop be
    // chosen again.
    if (!prop || prop->OnlyForPlayer() || prop->GetLevel(false) > level || prop->IsMarkAtSkipTarget()) continue;
    accepted = true;
    _detectionRadius = minDetectionRadius;
    const float d = Vector3::Distance(here, collider->transform().position());
    if (d < bestDistance) {
      best = prop;
      bestDistance = d;
    }
  }
  if (!accepted) {
    _detectionRadius += Engine::Time::deltaTime() * searchSpeed;
    return nullptr;
  }
  if (!best) return nullptr;
  if (SwitchOn()) best->SetIsMarkAtSkipTarget(true);
  return &best->sceneObject();
}

}  // namespace Game
