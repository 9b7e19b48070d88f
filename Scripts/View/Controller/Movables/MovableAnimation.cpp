/*
 * Listens to the falling state of the prop above it and switches the rigid body between kinematic
 * and free. A fall frees the body at once, while its end only starts a routine that acts a frame
 * later. Each change of state cancels the pending routine first. Without a spline adapter the body
 * stays non-kinematic throughout.
 */
#include "Scripts/View/Controller/Movables/MovableAnimation.h"

#include "Scripts/View/Controller/FallingObjects/FallingObject.h"

namespace Game {

void MovableAnimation::Awake() {
  _splineAdapter = GetComponentInParent<MovableSplineAdapter>();
  // Remembers the result at waking, and stays true even if the adapter is destroyed later.
  HadSplineAdapter = static_cast<bool>(_splineAdapter);
  _splineController = GetComponentInParent<Engine::SplineController>();
  _rigidbody = GetComponent<Engine::Rigidbody>();
  _colliders.clear();
  for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>()) _colliders.emplace_back(collider);
  // Needs the rigid body and adapter found above, so it must follow those lookups.
  SetKinematic(static_cast<bool>(_splineAdapter));
  if (Engine::Animator* animator = GetComponentInChildren<Engine::Animator>()) {
    _animator = animator;
    _currentAnimation = animator->runtimeAnimatorController();
    _animatorTransform = &animator->transform();
    _fallingAnimation = references.GetRandomAnimation();
  } else {
    // Without an animator the prop's own transform stands in, so the routine's check for one still
    // passes.
    _animatorTransform = &transform();
  }
  if (FallingObject* prop = GetComponentInParent<FallingObject>()) prop->RegisterFallingStateListener(this);
}

void MovableAnimation::Start() {
  _startPosition = transform().position();
  _startRotation = transform().rotation();
}

void MovableAnimation::SetKinematic(bool kinematic) {
  if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(kinematic);
}

void MovableAnimation::OnFallingStateChanged(bool isFalling) {
  // A re-enable left over from the last fall would otherwise make the body kinematic in the middle
  // of a new one.
  StopRoutine(_reEnableRoutine);
  _reEnableRoutine = {};
  if (isFalling)
    OnVortelEnter();
  else
    StartReEnable();
}

void MovableAnimation::OnVortelEnter() {
  if (_splineAdapter) SetKinematic(false);
}

void MovableAnimation::OnVortelExit() {
  StopRoutine(_reEnableRoutine);
  StartReEnable();
}

void MovableAnimation::StartReEnable() { _reEnableRoutine = StartRoutine(CRReEnable(this)); }

Engine::Routine MovableAnimation::CRReEnable(Engine::Ref<MovableAnimation> self) {
  co_await Engine::NextFrame{};
  // The object may have been destroyed during the frame's wait, so the reference is resolved only
  // afterwards.
  MovableAnimation* me = self.Get();
  if (!me || !me->_animatorTransform) co_return;
  MovableSplineAdapter* adapter = me->_splineAdapter.Get();
  if (adapter) me->SetKinematic(true);
  // Comes after the body is kinematic, so physics no longer moves the prop once it is put back.
  if (me->_animator && adapter) adapter->ResetMovablePosition();
}

}  // namespace Game
