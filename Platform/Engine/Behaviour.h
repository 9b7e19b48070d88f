// A scripted component: the runtime calls its callbacks while its object is active in the scene
// and the behaviour is enabled. Awake runs once, when the object is first active; OnEnable follows
// at once and at every re-activation; Start runs before the first physics step or Update.
#pragma once

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SceneObject.h"

namespace Engine {

class Collider;
struct Collision;

class Behaviour : public Component {
  ENGINE_COMPONENT("Engine.Behaviour")

 public:
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return _started; }

  // Runs the routine at once up to its first wait; refused (empty handle, nothing run) when this
  // behaviour is destroyed or its object is inactive. Its routines stop when the object is
  // deactivated or destroyed, not when only the behaviour is disabled.
  RoutineHandle StartRoutine(Routine routine);
  // Safe on an empty handle, a finished routine, or one another behaviour runs (left alone).
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Callbacks. Overrides may be private; the runtime calls them through this base.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Behaviour() { _behaviour = this; }
  // Copies keep their own state of the life cycle.
  Behaviour& operator=(const Behaviour&) { return *this; }

 private:
  friend class Runtime;
  bool _enabled = true;
  bool _awoken = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _started = false;
  bool _startQueued = false;
};

}  // namespace Engine
