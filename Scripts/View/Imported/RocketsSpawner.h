// A rockets spawner of an older build; it carries nothing.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class RocketsSpawner : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.RocketsSpawner")
};

}  // namespace Game
