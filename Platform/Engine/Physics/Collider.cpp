/*
 * Stores the settings of box, sphere, capsule and mesh colliders and turns them into Bullet
 * shapes. A setter writes its field and calls Changed, which only marks the collider's world entry
 * as dirty. Each Describe passes the unscaled settings to a ShapeBuilder, whose methods apply the
 * object's scale and fill in the shape, its centre and its volume.
 */
#include "Platform/Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/Physics/PhysicsWorld.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

namespace Engine {

namespace {
// Shapes never shrink below this, so that Bullet always gets a proper volume.
constexpr float kMinExtent = 1.0e-4f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxComponent(Vector3 v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

Collider::Collider() { PhysicsWorld::Current(); }

// A collider without a world entry has nothing to mark: the new setting waits in its field until
// Describe reads it.
void Collider::Changed() {
  if (Detail::ColliderEntry* entry = _link.get()) Detail::MarkDirty(*entry);
}

void Collider::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  Changed();
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
  const Detail::ColliderEntry* entry = _link.get();
  return entry && entry->body ? entry->body->rigidbody : nullptr;
}

Bounds Collider::bounds() const {
  Detail::ColliderEntry* entry = _link.get();
  return entry ? entry->world->BoundsOf(*entry) : Bounds{};
}

void BoxCollider::SetCenter(Vector3 center) {
  _center = center;
  Changed();
}

void BoxCollider::SetSize(Vector3 size) {
  _size = size;
  Changed();
}

void BoxCollider::Describe(Detail::ShapeBuilder& builder) const { builder.Box(_center, _size); }

void SphereCollider::SetCenter(Vector3 center) {
  _center = center;
  Changed();
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  Changed();
}

void SphereCollider::Describe(Detail::ShapeBuilder& builder) const { builder.Sphere(_center, _radius); }

void CapsuleCollider::SetCenter(Vector3 center) {
  _center = center;
  Changed();
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  Changed();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  Changed();
}

void CapsuleCollider::SetDirection(int direction) {
  // A rejected value leaves the old axis in place. ShapeBuilder::Capsule uses the axis as an index
  // into the scale, so it must stay within 0 to 2.
  if (direction < 0 || direction > 2) {
    Log::Error("CapsuleCollider.direction must be 0 (x), 1 (y) or 2 (z)");
    return;
  }
  _direction = direction;
  Changed();
}

void CapsuleCollider::Describe(Detail::ShapeBuilder& builder) const {
  builder.Capsule(_center, _radius, _height, _direction);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  Changed();
}

void MeshCollider::SetConvex(bool convex) {
  if (_convex == convex) return;
  _convex = convex;
  Changed();
}

void MeshCollider::Describe(Detail::ShapeBuilder& builder) const { builder.FromMesh(_mesh.get(), _convex); }

// ---------------------------------------------------------------- shapes

namespace Detail {

void ShapeBuilder::Box(Vector3 center, Vector3 size) {
  // Bullet takes half extents, and a mirrored scale must not make them negative. At scale 1 a size
  // of (2, 0, 4) gives (1, 0.0001, 2).
  Vector3 half = Vector3::Max(Abs(Scaled(size)) * 0.5f, Vector3::one() * kMinExtent);
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  box->setMargin(BoxMargin(_margin, std::min({half.x, half.y, half.z})));
  shape.shape = std::move(box);
  this->center = Scaled(center);
  volume = 8.0f * half.x * half.y * half.z;
}

void ShapeBuilder::Sphere(Vector3 center, float radius) {
  // A sphere stays round under uneven scale by following the largest axis: radius 0.5 at scale (1,
  // -3, 2) becomes 1.5.
  float r = std::max(std::fabs(radius) * MaxComponent(Abs(_scale)), kMinExtent);
  shape.shape = std::make_unique<btSphereShape>(r);
  this->center = Scaled(center);
  volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
}

void ShapeBuilder::Capsule(Vector3 center, float radius, float height, int direction) {
  Vector3 s = Abs(_scale);
  float axisScale = s[direction];
  // The radius follows the larger of the two scales across the axis, so the cross-section stays a
  // circle.
  float sideScale = direction == 0 ? std::max(s.y, s.z) : (direction == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
  float r = std::max(std::fabs(radius) * sideScale, kMinExtent);
  // Bullet wants the length between the cap centres, not the total height. At scale 1, height 2
  // with radius 0.5 gives 1; height 0.8 would give -0.2 and is clamped to 0, a sphere.
  float cylinder = std::max(std::fabs(height) * axisScale - 2.0f * r, 0.0f);
  if (direction == 0)
    shape.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  else if (direction == 1)
    shape.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  else
    shape.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  this->center = Scaled(center);
  volume = Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
}

void ShapeBuilder::FromMesh(const Mesh* mesh, bool convex) {
  center = Vector3::zero();
  if (!mesh || mesh->vertices().empty()) {
    shape.shape = std::make_unique<btEmptyShape>();
    return;
  }
  const std::vector<Vector3>& vertices = mesh->vertices();
  const std::vector<int>& triangles = mesh->triangles();
  Bounds box(Scaled(vertices[0]), Vector3::zero());
  for (Vector3 v : vertices) box.Encapsulate(Scaled(v));
  Vector3 size = box.size();
  // The bounding box stands in for the mesh's real volume, so a flat mesh that lies along an axis
  // plane gets 0.
  volume = size.x * size.y * size.z;
  if (convex || _hullOnly) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(_margin);
    // Passing false puts off the bounding box update, which then runs once after the last point
    // instead of for each one.
    for (Vector3 v : vertices) hull->addPoint(ToBt(Scaled(v)), false);
    hull->recalcLocalAabb();
    shape.shape = std::move(hull);
    return;
  }
  const auto vertexCount = static_cast<long long>(vertices.size());
  std::size_t dropped = 0;
  // An incomplete triple at the end is ignored: 7 indices give two triangles.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int* tri = &triangles[t];
    if (std::all_of(tri, tri + 3, [&](int i) { return i >= 0 && i < vertexCount; }))
      shape.indices.insert(shape.indices.end(), tri, tri + 3);
    else
      ++dropped;
  }
  if (dropped > 0)
    Log::Warning("MeshCollider: " + std::to_string(dropped) + " triangle(s) of mesh '" + mesh->name() +
                 "' name vertices that do not exist; they are left out");
  if (shape.indices.empty()) {
    shape.shape = std::make_unique<btEmptyShape>();
    return;
  }
  // Vertices that no triangle names are copied too, because the indices kept above count positions
  // in the full list.
  for (Vector3 v : vertices) {
    Vector3 p = Scaled(v);
    shape.vertices.insert(shape.vertices.end(), {p.x, p.y, p.z});
  }
  // Bullet keeps pointers into both buffers and does not copy them. They must be completely filled
  // before this point, and must stay alive and unresized as long as the shape does.
  shape.mesh = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(shape.indices.size() / 3), shape.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(vertices.size()), shape.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  auto triangleMesh = std::make_unique<btBvhTriangleMeshShape>(shape.mesh.get(), true);
  triangleMesh->setMargin(_margin);
  shape.shape = std::move(triangleMesh);
}

}  // namespace Detail
}  // namespace Engine
