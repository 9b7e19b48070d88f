// A map spot that, when it starts, places one prop drawn at random from its templates as its
// child.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"

namespace Game {

class RandomFallingObjectEnabler : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.RandomFallingObjectEnabler")

 public:
  // The props to draw from: each a FallingObject of a template (its prototype, or an object made
  // from it).
  std::vector<Engine::Ref<FallingObject>> prefabs;

 protected:
  void Start() override;
};

}  // namespace Game
