// The animation side of a movable prop, and its hand-over to physics: while the prop rides a
// spline its body is kinematic; while a vortel swallows it the body is free, and one frame after
// the fall ends it is kinematic again, unless a new fall began within that frame.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Splines/Spline.h"
#include "Scripts/View/Controller/FallingObjects/IFallingStateListener.h"
#include "Scripts/View/Controller/Movables/MovableSplineAdapter.h"

namespace Game {

using AnimationController = std::shared_ptr<const Engine::RuntimeAnimatorController>;

class MovableAnimation : public Engine::Behaviour, public IFallingStateListener {
  ENGINE_COMPONENT("Game.MovableAnimation")

 public:
  struct EditorReferences {
    std::vector<AnimationController> fallingAnimations;

    // The first falling animation; none without one.
    AnimationController GetRandomAnimation() const {
      return fallingAnimations.empty() ? nullptr : fallingAnimations.front();
    }
    bool HasFallingAnimation() const { return !fallingAnimations.empty(); }
  };

  EditorReferences references;
  bool HadSplineAdapter = false;

  void SetKinematic(bool kinematic);
  void SetAnimation(AnimationController controller) { _currentAnimation = std::move(controller); }
  void OnFallingStateChanged(bool isFalling) override;
  // Physics takes the prop.
  void OnVortelEnter();
  // Hands the prop back to its spline one frame later.
  void OnVortelExit();

  const AnimationController& currentAnimation() const { return _currentAnimation; }
  const AnimationController& fallingAnimation() const { return _fallingAnimation; }
  Engine::Transform* animatorTransform() const { return _animatorTransform.Get(); }
  const std::vector<Engine::Ref<Engine::Collider>>& colliders() const { return _colliders; }
  Engine::Vector3 startPosition() const { return _startPosition; }
  Engine::Quaternion startRotation() const { return _startRotation; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Engine::Routine CRReEnable(Engine::Ref<MovableAnimation> self);
  void StartReEnable();

  Engine::Ref<Engine::Animator> _animator;
  AnimationController _currentAnimation;
  AnimationController _fallingAnimation;
  Engine::Ref<MovableSplineAdapter> _splineAdapter;
  Engine::RoutineHandle _reEnableRoutine;
  Engine::Ref<Engine::Transform> _animatorTransform;
  Engine::Ref<Engine::Rigidbody> _rigidbody;
  std::vector<Engine::Ref<Engine::Collider>> _colliders;
  Engine::Vector3 _startPosition;
  Engine::Quaternion _startRotation = Engine::Quaternion::identity();
  Engine::Ref<Engine::SplineController> _splineController;
};

}  // namespace Game
