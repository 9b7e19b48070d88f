// A bot steering with the bots' settings (speed 9, search radius 10) but no per-frame steering of
// its own: a vortel carrying it stays put.
#pragma once

#include "Scripts/View/Controller/Bot/BotVortelController.h"

namespace Game {

class BotTimerHard : public BotVortelController {
  ENGINE_COMPONENT("Game.BotTimerHard")
};

}  // namespace Game
