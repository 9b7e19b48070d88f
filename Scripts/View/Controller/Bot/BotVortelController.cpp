/*
 * Gives the bot variants their movement and their searches for other vortels. Movement goes from
 * TryTranslate through one of two step rules into ApplyMotion, which sets both heading and
 * position. The vortel searches share one eligibility test and scan the scene anew on each call,
 * so they keep no list that could go stale. Prop targets and the far vortel are held in separate
 * handles, and dropping one leaves the other alone.
 */
#include "Scripts/View/Controller/Bot/BotVortelController.h"

#include <algorithm>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/View/Controller/FallingObjects/FallingObjectBehaviour.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Shared/Core/IoC/IoCExtensions.h"

namespace Game {

using Engine::Vector3;

void BotVortelController::Awake() {
  VortelController::Awake();
  Shared::Core::IoC::IoCExtensions::InjectDependencies(*this);
  // The config must exist before the next line reads it; a default one gives a search radius of
  // 1000.
  if (!botsAIConfig) botsAIConfig = std::make_shared<BotsAIConfig>();
  _detectionRadius = botsAIConfig->baseEnemyVortelSearchRadius;
  _cachedTransform = &transform();
}

void BotVortelController::Inject(Shared::Core::IoC::Resolver& resolver) {
  // Without a registered service the pointer stays null, and TryTranslate then moves as if the
  // switch were off.
  _aiBotService = resolver.TryResolve<Service::AIBot::IAIBotService>();
}

void BotVortelController::OnDestroy() {
  VortelController::OnDestroy();
  _target = nullptr;
}

int BotVortelController::OwnLevel() const {
  const Vortel* own = _vortel.Get();
  return own ? own->GetLevel() : 0;
}

// The height is flattened first, so both ways of moving head for y = 0. With the switch on, the
// caller's speedModifier is ignored.
void BotVortelController::TryTranslate(Vector3 targetPosition, float speedModifier) {
  targetPosition.y = 0.0f;
  if (_aiBotService && _aiBotService->IsValidate())
    TranslateTowards(targetPosition, kSwitchOnSpeed, kSwitchOnSpeed);
  else
    TranslateLerp(targetPosition, speedModifier);
}

void BotVortelController::TranslateTowards(Vector3 target, float speedModifier, float maxMoveSpeed) {
  // With both values at 5 and a frame of 0.02 s the step is 0.1 units; MoveTowards stops at the
  // target instead of passing it.
  const float step = std::min(maxMoveSpeed, speedModifier) * Engine::Time::deltaTime();
  ApplyMotion(Vector3::MoveTowards(transform().position(), target, step));
}

void BotVortelController::TranslateLerp(Vector3 target, float speedModifier) {
  // A modifier of 0.3 and a frame of 0.02 s cover 0.6% of the remaining way, so the bot slows as
  // it gets near. The clamp keeps a long frame from overshooting.
  const float t = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * speedModifier);
  const Vector3 current = transform().position();
  ApplyMotion(current + (target - current) * t);
}

void BotVortelController::ApplyMotion(Vector3 next) {
  // The heading comes from the difference to the old position, so it must be worked out before
  // SetPosition.
  const Vector3 motion = (next - transform().position()).normalized();
  if ((motion - Vector3::zero()).sqrMagnitude() >= kTurnThreshold) Rotate({motion.x, motion.z});
  transform().SetPosition(next);
}

// Returns true only when a target was dropped by this call, which lets the caller skip the frame.
// A target exactly at height 0 is kept, and the prop's object itself is not destroyed here.
bool BotVortelController::DestroyTargetIfOutOfBounds() {
  Engine::Transform* target = _target.Get();
  if (!target || target->position().y >= 0.0f) return false;
  _targetObject = nullptr;
  _target = nullptr;
  return true;
}

void BotVortelController::SetDirection(Vector3 direction) { Rotate({direction.x, direction.z}); }

// The strict comparison leaves out vortels of equal level, and with them the bot's own.
bool BotVortelController::IsEligible(const Vortel* other) const {
  return other && !other->IsDead() && other->GetLevel() < OwnLevel();
}

Vortel* BotVortelController::BestEligible(bool farthest) const {
  Vortel* best = nullptr;
  float bestDistance = 0.0f;
  const Vector3 here = transform().position();
  for (Vortel* v : Engine::Scene::FindObjectsOfType<Vortel>()) {
    if (!IsEligible(v)) continue;
    const float d = Vector3::Distance(here, v->transform().position());
    // The first eligible vortel is taken without a comparison, so the starting distance of 0 never
    // competes with a real one.
    if (!best || (farthest ? d > bestDistance : d < bestDistance)) {
      best = v;
      bestDistance = d;
    }
  }
  return best;
}

Vortel* BotVortelController::FindFurthestTarget() const { return BestEligible(true); }

std::vector<Vortel*> BotVortelController::GetDangerousVortels() const {
  std::vector<Vortel*> out;
  const Vector3 here = transform().position();
  // The range depends on the other vortel's size: one of size 2 is listed up to and including 100
  // units away.
  for (Vortel* v : Engine::Scene::FindObjectsOfType<Vortel>())
    if (!v->IsDead() && Vector3::Distance(here, v->transform().position()) <= kDangerSizes * v->Size())
      out.push_back(v);
  return out;
}

Vortel* BotVortelController::FindClosestTargetEfficient(const std::vector<Engine::Transform*>& exclude) const {
  Vortel* best = nullptr;
  float bestDistance = 0.0f;
  const Vector3 here = transform().position();
  for (Vortel* v : GetDangerousVortels()) {
    if (!IsEligible(v) || std::find(exclude.begin(), exclude.end(), &v->transform()) != exclude.end()) continue;
    const float d = Vector3::Distance(here, v->transform().position());
    if (!best || d < bestDistance) {
      best = v;
      bestDistance = d;
    }
  }
  return best;
}

Vortel* BotVortelController::FindClosestTarget(const std::vector<Engine::Transform*>& exclude, bool realClosest) const {
  if (Vortel* found = FindClosestTargetEfficient(exclude)) return found;
  if (realClosest) return nullptr;
  // Getting here means that each eligible dangerous vortel was excluded, so whatever this loop
  // returns is on the exclude list. With an empty list it finds nothing.
  for (Vortel* v : GetDangerousVortels())
    if (IsEligible(v)) return v;
  return nullptr;
}

bool BotVortelController::AreVortelsAround() const {
  const Vector3 here = transform().position();
  for (Vortel* v : Engine::Scene::FindObjectsOfType<Vortel>())
    if (!v->IsDead() && Vector3::Distance(here, v->transform().position()) < kAroundDistance) return true;
  return false;
}

// Changes the heading but not the position. The call that picks a vortel returns without turning;
// turning starts with the next call. A vortel picked at 12 s is dropped by the first call after 17
// s, and the call after that picks again.
void BotVortelController::GoToFurthestTarget() {
  Engine::Transform* far = _farTarget.Get();
  if (!far) {
    if (Vortel* found = FindFurthestTarget()) {
      _farTarget = &found->transform();
      _changeTargetTimer = Engine::Time::time() + kFarTargetSeconds;
    }
    return;
  }
  const Vector3 d = (far->position() - transform().position()).normalized();
  Rotate({d.x, d.z});
  if (Engine::Time::time() > _changeTargetTimer) _farTarget = nullptr;
}

}  // namespace Game
