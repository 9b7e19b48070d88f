// Moves the centre of mass of its object's rigid body (the 3D one, else the 2D one, from x and
// y) to an offset in the body's local space, when the object is created, before its first frame,
// or only when a caller asks; then, by default, removes itself.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/Rigidbody2D.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/Vector.h"

enum class AutomaticSetModes { OnCreation = 0, BeforeFirstFrame = 1, ScriptOnly = 2 };
ENGINE_ENUM_NAMES(AutomaticSetModes, OnCreation, BeforeFirstFrame, ScriptOnly)

class CenterOfMass : public Engine::Behaviour {
  ENGINE_COMPONENT("CenterOfMass")

 public:
  // Set by the template.
  Engine::Vector3 centerOfMassOffset() const { return _centerOfMassOffset; }
  void SetCenterOfMassOffset(Engine::Vector3 offset) { _centerOfMassOffset = offset; }
  AutomaticSetModes automaticSetMode() const { return _automaticSetMode; }
  void SetAutomaticSetMode(AutomaticSetModes mode) { _automaticSetMode = mode; }
  bool autoDestroyComponentAfterSet() const { return _autoDestroyComponentAfterSet; }
  void SetAutoDestroyComponentAfterSet(bool destroy) { _autoDestroyComponentAfterSet = destroy; }

  // For the editor's display.
  float gizmoPointSize = 0.1f;
  Engine::Vector3 gizmoCenter;

  // Applies the offset; with neither body nothing is set (logged).
  virtual void SetCenterOfMass();
  // The editor's display: the offset in world space, drawn as a point.
  void OnDrawGizmos();

  Engine::Rigidbody* rb() const { return _rb.Get(); }
  Engine::Rigidbody2D* rb2d() const { return _rb2d.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Vector3 _centerOfMassOffset;
  AutomaticSetModes _automaticSetMode = AutomaticSetModes::OnCreation;
  bool _autoDestroyComponentAfterSet = true;
  Engine::Ref<Engine::Rigidbody> _rb;
  Engine::Ref<Engine::Rigidbody2D> _rb2d;
};
