/*
 * Chases one vortel at a time in a straight line. Update keeps its target while that one lives;
 * once it is gone or dead, the frame goes to SelectNewTarget and movement resumes on a later one.
 * The eligibility search and the turning come from BotVortelController.
 */
#include "Scripts/View/Controller/Bot/BotBattleRoyale.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"

namespace Game {

using Engine::Vector3;

BotBattleRoyale::BotBattleRoyale() {
  _sensitivity = 9.0f;
  minDetectionRadius = 10.0f;
}

int& BotBattleRoyale::nbTargetPlayer() {
  // One count for the whole program; it outlives the bots until ResetNbTargetPlayer zeroes it.
  static int count = 0;
  return count;
}

void BotBattleRoyale::Awake() {
  BotVortelController::Awake();
  _timeStart = Engine::Time::time();
}

void BotBattleRoyale::Update() {
  if (!canMove()) return;
  Vortel* target = targetVortel.Get();
  if (!target || target->IsDead()) {
    SelectNewTarget();
    return;
  }
  const Vector3 goal = target->transform().position();
  const Vector3 d = (goal - transform().position()).normalized();
  Rotate({d.x, d.z});
  // MoveTowards stops at the goal instead of passing it; at a sensitivity of 9, a 0.02 s frame
  // moves 0.18 units.
  transform().SetPosition(Vector3::MoveTowards(transform().position(), goal, _sensitivity * Engine::Time::deltaTime()));
}

void BotBattleRoyale::SelectNewTarget() {
  Vortel* found = _firstTarget ? FindFurthestVortel() : FindClosestVortel();
  // Cleared even when the search found nothing, so only the first call looks for the farthest.
  _firstTarget = false;
  targetVortel = found;
  if (found) aggressiveTimer = Engine::Time::time() + Engine::Random::Range(kAggressiveMin, kAggressiveMax);
}

Vortel* BotBattleRoyale::FindFurthestVortel() const { return FindFurthestTarget(); }

Vortel* BotBattleRoyale::FindClosestVortel() const { return BestEligible(false); }

float BotBattleRoyale::GetAggressivityRatio() const {
  // 45 seconds after waking gives 0.5.
  return Engine::Mathf::Clamp01((Engine::Time::time() - _timeStart) / kAggressivitySeconds);
}

void BotBattleRoyale::SetTargetVortel() {
  if (targetVortel.Get()) {
    nbTargetPlayer() -= 1;
    targetVortel = nullptr;
  }
  aggressiveTimer = Engine::Time::time() + Engine::Random::Range(kAggressiveMin, kAggressiveMax);
  targetVortel = FindClosestVortel();
  if (targetVortel.Get()) nbTargetPlayer() += 1;
}

}  // namespace Game
