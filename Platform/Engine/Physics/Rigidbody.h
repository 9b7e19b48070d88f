// A body the physics world moves: its colliders (on its object and on child objects without a
// body of their own) move with it. A dynamic body writes its pose to its Transform after every
// step; a kinematic one is moved by its Transform or by MovePosition/MoveRotation and pushes
// dynamic bodies without being pushed. Moving the Transform of a dynamic body teleports it; a
// kinematic body goes to its moved Transform at the next step as MovePosition takes it (with the
// velocity of the move, so that it carries what rests on it).
#pragma once

#include <optional>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Physics/WorldLink.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

namespace Detail {
class BulletWorld;
struct BodyEntry;
}  // namespace Detail

enum class ForceMode {
  Force,           // mass * distance / time^2, over the step
  Acceleration,    // distance / time^2, over the step, whatever the mass
  Impulse,         // mass * distance / time, at once
  VelocityChange,  // distance / time, at once, whatever the mass
};

// Axes along (position) or about (rotation) which the simulation does not move the body, in world
// space. Flags combine with |.
enum class RigidbodyConstraints {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

class Rigidbody : public Component {
  ENGINE_COMPONENT("Engine.Rigidbody")

 public:
  // Takes the sleep threshold of the quality settings, and makes sure the runtime's physics world
  // exists before the kernel announces the body.
  Rigidbody();

  // Kilograms; at least 1e-7.
  float mass() const { return _mass; }
  void SetMass(float mass);
  // Linear and angular damping per second (0 = none).
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float angularDrag);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool isKinematic);
  RigidbodyConstraints constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints constraints);

  // World-space velocities (metres and radians per second).
  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 angularVelocity);

  // The body's pose (its object's world pose). Setting it teleports the body and its Transform.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);

  // Relative to the object's position, in its rotated (unscaled) frame. Until set, the centre of
  // the solid colliders weighted by their volume.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 centerOfMass);

  // Mass-normalised kinetic energy below which the body may fall asleep.
  float sleepThreshold() const { return _sleepThreshold; }
  void SetSleepThreshold(float threshold);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // Moves the body to the pose during the next step: a kinematic body sweeps there (pushing what
  // it meets), a dynamic one is placed there.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  bool IsSleeping() const;
  void WakeUp();

 private:
  friend class Detail::BulletWorld;

  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  // Velocities while the body is not in the world (and the ones it enters with).
  Vector3 _velocity;
  Vector3 _angularVelocity;
  std::optional<Vector3> _centerOfMass;
  float _sleepThreshold;
  Detail::WorldLink<Detail::BodyEntry> _link;
};

}  // namespace Engine
