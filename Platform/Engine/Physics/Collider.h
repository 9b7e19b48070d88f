// Colliders: the shapes of a scene object that the physics world knows. A collider belongs to the
// nearest Rigidbody on its object or above it (its attached body); without one it is static and
// follows its Transform. A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of colliding.
#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Physics/WorldLink.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Mesh;
class Rigidbody;

namespace Detail {
class BulletWorld;
class ShapeBuilder;
struct ColliderEntry;
}  // namespace Detail

class Collider : public Component {
  ENGINE_COMPONENT("Engine.Collider")

 public:
  // A disabled collider takes no part in contacts, triggers or queries.
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  // The body this collider moves with, or null for a static collider (or one not in the world).
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape as the physics world holds it; empty while the collider is
  // not in the world (inactive object or disabled collider).
  Bounds bounds() const;

 protected:
  // Makes sure the runtime's physics world exists before the kernel announces the collider.
  Collider();
  // Settings changed: the world rebuilds the shape before its next step or query.
  void Changed();

 private:
  friend class Detail::BulletWorld;
  // Describes the shape, in the object's local space, to the world's shape builder.
  virtual void Describe(Detail::ShapeBuilder& builder) const = 0;

  bool _enabled = true;
  bool _isTrigger = false;
  Detail::WorldLink<Detail::ColliderEntry> _link;
};

class BoxCollider : public Collider {
  ENGINE_COMPONENT("Engine.BoxCollider")

 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 center);
  Vector3 size() const { return _size; }
  void SetSize(Vector3 size);

 private:
  void Describe(Detail::ShapeBuilder& builder) const override;
  Vector3 _center;
  Vector3 _size = Vector3::one();
};

class SphereCollider : public Collider {
  ENGINE_COMPONENT("Engine.SphereCollider")

 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 center);
  float radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  void Describe(Detail::ShapeBuilder& builder) const override;
  Vector3 _center;
  float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
  ENGINE_COMPONENT("Engine.CapsuleCollider")

 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 center);
  float radius() const { return _radius; }
  void SetRadius(float radius);
  // Total height, caps included; a height below twice the radius gives a sphere.
  float height() const { return _height; }
  void SetHeight(float height);
  // Axis of the capsule in local space: 0 = x, 1 = y, 2 = z.
  int direction() const { return _direction; }
  void SetDirection(int direction);

 private:
  void Describe(Detail::ShapeBuilder& builder) const override;
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

// A mesh as a collider: its convex hull when `convex`, otherwise the triangles themselves as a
// static triangle mesh. A non-convex mesh on a non-kinematic body collides as its convex hull, as
// moving triangle meshes are not simulated. Without a mesh the collider touches nothing. The
// collider reads the geometry when it builds its shape: set the mesh again after changing it.
class MeshCollider : public Collider {
  ENGINE_COMPONENT("Engine.MeshCollider")

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  bool convex() const { return _convex; }
  void SetConvex(bool convex);

 private:
  void Describe(Detail::ShapeBuilder& builder) const override;
  std::shared_ptr<Mesh> _mesh;
  bool _convex = false;
};

}  // namespace Engine
