/*
 * Lets one vortel eat another: each physics contact is tested for level, state and distance, and a
 * pass marks the victim, settles the match and the score, then starts its death.
 */
#include "Scripts/View/Controller/Vortel/VortelCore.h"

#include "Scripts/Define/Define.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/LevelManager.h"

namespace Game {

void VortelCore::Awake() { _vortel = GetComponentInParent<Vortel>(true); }

void VortelCore::OnTriggerStay(Engine::Collider& other) {
  Vortel* eater = _vortel.Get();
  Vortel* victim = other.GetComponentInParent<Vortel>(true);
  if (!eater || !victim || victim->GetLevel() >= eater->GetLevel()) return;
  // Contacts can repeat while the victim sinks; the mark set below keeps it from being paid for
  // twice or eating others meanwhile.
  if (eater->IsBeingEaten() || victim->IsBeingEaten()) return;
  const float distance = Engine::Vector3::Distance(victim->transform().position(), eater->transform().position());
  // The size is 2 x level, so a level 5 eater needs the centres less than 5 apart.
  if (distance >= eater->GetSize() / 2.0f) return;
  victim->SetIsBeingEaten(true);
  // The match is lost before the eater's points could win it.
  if (victim->IsMainPlayer())
    if (LevelManager* match = LevelManager::I()) match->Eaten();
  eater->AddScore(Define::Vortel::EAT_VORTEL_REWARD_COIN);
  victim->RepairDie();
  Vortel::OnGlobalDeath().Invoke(eater, victim);
}

}  // namespace Game
