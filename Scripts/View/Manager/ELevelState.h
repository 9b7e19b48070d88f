// The states of one match. RESTART is never announced.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Game {

enum class ELevelState : int {
  NONE = 0,
  BEGIN = 1,
  RESTART = 2,
  EXIT = 3,
  PLAYING = 4,
  TIME_UP = 5,
  EATEN = 6,
  WIN = 7
};

}  // namespace Game

ENGINE_ENUM_NAMES(Game::ELevelState, NONE, BEGIN, RESTART, EXIT, PLAYING, TIME_UP, EATEN, WIN)
