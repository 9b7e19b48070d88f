// The modes a vortel can be in; a vortel only ever enters NORMAL and CHAOS.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Game {

enum class EVortelMode { NONE = 0, NORMAL = 1, CHAOS = 2, FRENZY = 3, CHASE = 4, WEAK_OPPONENT = 5 };

}  // namespace Game

ENGINE_ENUM_NAMES(Game::EVortelMode, NONE, NORMAL, CHAOS, FRENZY, CHASE, WEAK_OPPONENT)
