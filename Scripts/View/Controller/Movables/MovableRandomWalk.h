// Sends a movable prop walking along its spline at a drawn speed and side offset, with the walk's
// animation; a new walk is drawn each time it is enabled again after its start.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Scripts/View/Controller/Movables/MovableAnimation.h"

namespace Game {

class MovableRandomWalk : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.MovableRandomWalk")

 public:
  struct WalkAnimation {
    AnimationController animation;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    // Half of the walks then go the other way along the spline.
    bool canBeNegativeSpeed = true;
  };

  struct EditorReferences {
    std::vector<WalkAnimation> walkAnimations;
    float minXOffset = 0.0f;
    float maxXOffset = 0.0f;

    // The first walk; none without one.
    const WalkAnimation* GetRandomAnimation() const {
      return walkAnimations.empty() ? nullptr : &walkAnimations.front();
    }
  };

  EditorReferences references;

  bool isInitialized() const { return _isInitialized; }
  bool isWalking() const { return _isWalking; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { _isWalking = false; }

 private:
  void SetWalk();

  bool _isInitialized = false;
  bool _isWalking = false;
};

}  // namespace Game
