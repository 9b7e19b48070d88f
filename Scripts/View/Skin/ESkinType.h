// How a skin is obtained: Free skins are earned in play, Bundle skins come with a store bundle.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Game {

enum class ESkinType { Free = 0, Bundle = 1 };

}  // namespace Game

ENGINE_ENUM_NAMES(Game::ESkinType, Free, Bundle)
