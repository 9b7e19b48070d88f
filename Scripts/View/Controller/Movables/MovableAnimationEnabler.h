// Finds the animator a movable prop would switch on and off with its visibility; the visibility
// handlers do nothing.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Rendering/Animator.h"

namespace Game {

class MovableAnimationEnabler : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MovableAnimationEnabler")

 public:
  void OnBecameVisible() {}
  void OnBecameInvisible() {}

  Engine::Animator* animator() const { return _animator.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Game
