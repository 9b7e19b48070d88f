/*
 * Two creation callbacks each compare the mode with their own, so at most one of them applies the
 * offset; a caller can apply it in any mode.
 */
#include "UtilityFramework/Components/CenterOfMass.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Rendering/Debug.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

void CenterOfMass::Awake() {
  if (_automaticSetMode == AutomaticSetModes::OnCreation) SetCenterOfMass();
}

void CenterOfMass::Start() {
  if (_automaticSetMode == AutomaticSetModes::BeforeFirstFrame) SetCenterOfMass();
}

void CenterOfMass::SetCenterOfMass() {
  _rb = GetComponent<Engine::Rigidbody>();
  // The 2D body is looked up only when the object has no 3D one.
  if (!_rb) _rb2d = GetComponent<Engine::Rigidbody2D>();
  if (Engine::Rigidbody* body = _rb.Get())
    body->SetCenterOfMass(_centerOfMassOffset);
  else if (Engine::Rigidbody2D* body2d = _rb2d.Get())
    body2d->SetCenterOfMass({_centerOfMassOffset.x, _centerOfMassOffset.y});
  else
    Engine::Log::Warning("CenterOfMass: '" + name() + "' has no rigid body");
  // Reached after the warning too, so a component without a body also goes; outside play mode it
  // stays.
  if (_autoDestroyComponentAfterSet && Engine::Application::isPlaying()) Engine::Destroy(this);
}

void CenterOfMass::OnDrawGizmos() {
  gizmoCenter = transform().TransformPoint(_centerOfMassOffset);
  Engine::Gizmos::DrawSphere(gizmoCenter, gizmoPointSize);
}
