// An empty fall-back collider's behaviour: it ignores every collision.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class MapFallback : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MapFallback")

 public:
  void OnCollisionEnter(const Engine::Collision& /*collision*/) override {}
};

}  // namespace Game
