// One group of places where a vortel may appear on a map.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"

namespace Game {

class MapSpawnPoint : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MapSpawnPoint")

 public:
  std::vector<Engine::Ref<Engine::Transform>> points;
};

}  // namespace Game
