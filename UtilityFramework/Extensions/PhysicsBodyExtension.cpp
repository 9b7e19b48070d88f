/*
 * Changes one axis by reading the body's whole position or rotation, replacing one component and
 * writing everything back. The public setters only choose the axis index, 0 for x, 1 for y and 2
 * for z.
 */
#include "UtilityFramework/Extensions/PhysicsBodyExtension.h"

#include "Platform/Engine/Quaternion.h"

namespace {

void SetPosition(Engine::Rigidbody& body, int axis, float value) {
  Engine::Vector3 p = body.position();
  p[axis] = value;
  body.SetPosition(p);
}

// The rotation is taken apart into Euler angles and rebuilt, so 370 stores the same rotation as
// 10.
void SetRotation(Engine::Rigidbody& body, int axis, float value) {
  Engine::Vector3 euler = body.rotation().eulerAngles();
  euler[axis] = value;
  body.SetRotation(Engine::Quaternion::Euler(euler));
}

}  // namespace

void PhysicsBodyExtension::SetPosX(Engine::Rigidbody& body, float value) { SetPosition(body, 0, value); }
void PhysicsBodyExtension::SetPosY(Engine::Rigidbody& body, float value) { SetPosition(body, 1, value); }
void PhysicsBodyExtension::SetPosZ(Engine::Rigidbody& body, float value) { SetPosition(body, 2, value); }
void PhysicsBodyExtension::SetRotationX(Engine::Rigidbody& body, float value) { SetRotation(body, 0, value); }
void PhysicsBodyExtension::SetRotationY(Engine::Rigidbody& body, float value) { SetRotation(body, 1, value); }
void PhysicsBodyExtension::SetRotationZ(Engine::Rigidbody& body, float value) { SetRotation(body, 2, value); }
