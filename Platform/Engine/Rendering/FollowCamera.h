// A follow-camera rig: in LateUpdate it moves to its follow target plus the offset (in world
// space) and turns to its look-at target. Of the active rigs, the one with the highest priority
// (the first made, on a tie) drives the main camera: position, rotation and field of view.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Engine {

class FollowCamera : public Behaviour {
  ENGINE_COMPONENT("Engine.FollowCamera")

 public:
  Transform* follow() const { return _follow.Get(); }
  void SetFollow(Transform* target) { _follow = target; }
  Transform* lookAt() const { return _lookAt.Get(); }
  void SetLookAt(Transform* target) { _lookAt = target; }
  Vector3 followOffset() const { return _followOffset; }
  void SetFollowOffset(Vector3 offset) { _followOffset = offset; }
  // Vertical, in degrees.
  float fieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  int priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  // Whether this rig drives the main camera now.
  bool isLive() const;

 private:
  void LateUpdate() override;

  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  Vector3 _followOffset{0.0f, 0.0f, -10.0f};
  float _fieldOfView = 60.0f;
  int _priority = 10;
};

}  // namespace Engine
