// The state of a pre-match booster button. UN_LIMITED is never set.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Game {

enum class EBoosterSelectState : int { NONE = 0, SELECTED = 1, AVAILABLE = 2, UN_AVAILABLE = 3, UN_LIMITED = 4 };

}  // namespace Game

ENGINE_ENUM_NAMES(Game::EBoosterSelectState, NONE, SELECTED, AVAILABLE, UN_AVAILABLE, UN_LIMITED)
