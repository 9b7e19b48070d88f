// What a behaviour learns about a collision (OnCollisionEnter/Stay/Exit): the other side of the
// pair and, except on exit, where they touch.
#pragma once

#include <vector>

#include "Platform/Engine/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;
  // Unit normal pointing from the other collider towards this one.
  Vector3 normal;
  // Distance between the shapes at the point (negative while they overlap).
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  // The other side's collider, its body (null for a static collider) and the transform of the
  // body, or of the collider when it has none.
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;
  // The other side's velocity minus this side's, as the pair met (before the step's response).
  Vector3 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // Throws std::out_of_range for an index outside [0, contactCount()).
  const ContactPoint& GetContact(int index) const;
};

}  // namespace Engine
