// The app-level states of the game flow. Stored nowhere; FIRST is never announced.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Game {

enum class EGameState : int { NONE = 0, LOADING = 1, FIRST = 2, HOME = 3, INGAME = 4 };

}  // namespace Game

ENGINE_ENUM_NAMES(Game::EGameState, NONE, LOADING, FIRST, HOME, INGAME)
