// Per-axis changes of a rigid body's position and rotation.
#pragma once

#include "Platform/Engine/Physics/Rigidbody.h"

class PhysicsBodyExtension {
 public:
  static void SetPosX(Engine::Rigidbody& body, float value);
  static void SetPosY(Engine::Rigidbody& body, float value);
  static void SetPosZ(Engine::Rigidbody& body, float value);
  // One Euler angle (degrees) of the body's rotation, the other two read back in [0, 360).
  static void SetRotationX(Engine::Rigidbody& body, float value);
  static void SetRotationY(Engine::Rigidbody& body, float value);
  static void SetRotationZ(Engine::Rigidbody& body, float value);
};
