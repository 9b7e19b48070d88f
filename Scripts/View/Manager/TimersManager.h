// Owns the match countdown, shared by every listener of it, and ticks it while the match is played.
// The countdown starts at the player's first touch; it stands still in any other state and while
// the time scale is 0.
#pragma once

#include "UtilityFramework/Singleton/SingletonBehaviour.h"
#include "UtilityFramework/Timer/Timer.h"

namespace Game {

class TimersManager : public SingletonBehaviour<TimersManager> {
  ENGINE_COMPONENT("Game.TimersManager")

 public:
  static Timer& levelTimer();
  // For tests: an idle countdown with no listeners. Listeners holding scoped subscriptions to the
  // old one are released safely.
  static void ResetLevelTimer();

 protected:
  void Update() override;
};

}  // namespace Game
