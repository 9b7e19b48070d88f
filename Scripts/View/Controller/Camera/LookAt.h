// Turns its object to face a target every frame.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Game {

class LookAt : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.LookAt")

 public:
  Engine::Ref<Engine::Transform> target;

  void SetTarget(Engine::Transform* t) { target = t; }

 protected:
  void Update() override {
    if (Engine::Transform* t = target.Get()) transform().LookAt(*t);
  }
};

}  // namespace Game
