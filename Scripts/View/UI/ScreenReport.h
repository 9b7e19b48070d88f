// What every game screen does as it comes up: tracks its screen and records it as the screen of
// the saved game-interrupt context, so that a crash report names where the player was.
#pragma once

#include "Shared/Service/Tracking/TrackingScreen.h"

namespace Game {

class ScreenReport {
 public:
  static void Enter(const Shared::Service::Tracking::TrackingScreen& screen);
};

}  // namespace Game
