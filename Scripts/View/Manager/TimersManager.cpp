/*
 * Keeps one countdown in a function-local static, built on first use, and advances it each frame
 * only while LevelManager reports play.
 */
#include "Scripts/View/Manager/TimersManager.h"

#include <memory>

#include "Scripts/View/Manager/LevelManager.h"

namespace Game {

namespace {

std::unique_ptr<Timer>& LevelTimerSlot() {
  static std::unique_ptr<Timer> timer = std::make_unique<Timer>();
  return timer;
}

}  // namespace

Timer& TimersManager::levelTimer() { return *LevelTimerSlot(); }

// Assigning destroys the old timer, so a reference kept from levelTimer() dangles afterwards and
// must be fetched again.
void TimersManager::ResetLevelTimer() { LevelTimerSlot() = std::make_unique<Timer>(); }

void TimersManager::Update() {
  if (LevelManager::I()->IsPlaying()) levelTimer().Update();
}

}  // namespace Game
