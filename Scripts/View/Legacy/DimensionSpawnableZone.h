// Marks a zone of the earlier design where dimension props could spawn; it carries nothing.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class DimensionSpawnableZone : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.DimensionSpawnableZone")
};

}  // namespace Game
