// A currency pickup's animation from an older build; it carries nothing and does nothing.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class PickableCurrencyAnimation : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.PickableCurrencyAnimation")

 protected:
  void Start() override {}
};

}  // namespace Game
