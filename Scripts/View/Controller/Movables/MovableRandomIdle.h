// Gives a movable prop its idle animation when it starts.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Controller/Movables/MovableAnimation.h"

namespace Game {

class MovableRandomIdle : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MovableRandomIdle")

 public:
  struct EditorReferences {
    std::vector<AnimationController> idleAnimations;

    // The first idle animation; none without one.
    AnimationController GetRandomAnimation() const { return idleAnimations.empty() ? nullptr : idleAnimations.front(); }
  };

  EditorReferences references;

 protected:
  void Start() override;
};

}  // namespace Game
