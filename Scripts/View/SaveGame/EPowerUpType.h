// Kinds of power-ups; BIGGER and MORE_TIME are the two boosters the player stocks. Stored by
// number.
#pragma once

#include "Platform/Engine/TypeName.h"

enum class EPowerUpType : int { NONE = 0, BIGGER = 1, SHRINK = 2, MAGNET = 3, SPEED = 4, MORE_TIME = 5 };

ENGINE_ENUM_NAMES(EPowerUpType, NONE, BIGGER, SHRINK, MAGNET, SPEED, MORE_TIME)
