/*
 * Checks and adapts the arguments of physics calls, then hands them to the current runtime's
 * Bullet world or to QualitySettings::physics(). Setters that validate log an error and return
 * early, leaving the old value in place. Shape queries build a temporary Bullet shape on the stack
 * and pass it to Sweep or Overlap, which do the filtering and sorting. Casts have the world write
 * straight into the caller's buffer, while overlaps come back as a vector that is then copied.
 */
#include "Platform/Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/Physics/PhysicsWorld.h"
#include "Platform/Engine/QualitySettings.h"

namespace Engine {

namespace {

// Looked up on each call, so a change of current runtime is picked up at once.
Detail::BulletWorld& World() { return PhysicsWorld::Current().bullet(); }

bool ValidLayers(int a, int b, const char* where) {
  if (a >= 0 && a < LayerMask::kLayerCount && b >= 0 && b < LayerMask::kLayerCount) return true;
  Log::Error(std::string(where) + ": layer numbers must be between 0 and 31");
  return false;
}

// UseGlobal and Collide both count triggers; only Ignore leaves them out.
bool HitsTriggers(QueryTriggerInteraction triggers) { return triggers != QueryTriggerInteraction::Ignore; }

// Half extents for a query box, never flat.
btVector3 QueryHalfExtents(Vector3 halfExtents) {
  // Negative extents are mirrored and each axis is raised to at least 0.0001, so (-2, 0, 1)
  // becomes (2, 0.0001, 1).
  btVector3 half(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
  half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
  return half;
}

// The margin is worked out from the thinnest half extent as well as the contact offset. Bullet
// shrinks the box's core to make room for the margin, so the outer size stays the same. Call it
// after the box is built and before the query uses it.
void FitMargin(btBoxShape& box, const btVector3& half) {
  box.setMargin(Detail::BoxMargin(Physics::defaultContactOffset(), half[half.minAxis()]));
}

// Copies as many colliders as fit and returns that number, not the number found: five found with
// room for three gives 3. The list arrives sorted by creation order, so a short buffer keeps the
// earliest colliders.
int CopyOut(const std::vector<Collider*>& found, std::span<Collider*> out) {
  std::size_t n = std::min(found.size(), out.size());
  std::copy_n(found.begin(), n, out.begin());
  return static_cast<int>(n);
}

}  // namespace

Vector3 Physics::gravity() { return World().gravity(); }

void Physics::SetGravity(Vector3 gravity) {
  // NaN or infinity in one component rejects the whole vector.
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
    Log::Error("Physics.gravity must be finite");
    return;
  }
  World().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The world stores whether layers collide, the opposite of ignoring, hence the negation here and
  // in the getter.
  if (ValidLayers(layer1, layer2, "Physics.IgnoreLayerCollision")) World().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // A bad layer number logs an error and yields false, the same answer as for layers that do
  // collide.
  return ValidLayers(layer1, layer2, "Physics.GetIgnoreLayerCollision") && !World().LayersCollide(layer1, layer2);
}

int Physics::defaultSolverIterations() { return QualitySettings::physics().defaultSolverIterations; }

void Physics::SetDefaultSolverIterations(int iterations) {
  if (iterations < 1) {
    Log::Error("Physics.defaultSolverIterations must be at least 1");
    return;
  }
  QualitySettings::physics().defaultSolverIterations = iterations;
}

float Physics::sleepThreshold() { return QualitySettings::physics().sleepThreshold; }

void Physics::SetSleepThreshold(float threshold) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  // Zero is accepted.
  if (!(threshold >= 0.0f)) {
    Log::Error("Physics.sleepThreshold must not be negative");
    return;
  }
  QualitySettings::physics().sleepThreshold = threshold;
}

float Physics::defaultContactOffset() { return QualitySettings::physics().defaultContactOffset; }

void Physics::SetDefaultContactOffset(float offset) {
  // The first test refuses zero, negatives and NaN; infinity passes it and needs the second.
  if (!(offset > 0.0f) || !std::isfinite(offset)) {
    Log::Error("Physics.defaultContactOffset must be positive");
    return;
  }
  QualitySettings::physics().defaultContactOffset = offset;
}

bool Physics::autoSyncTransforms() { return QualitySettings::physics().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool on) { QualitySettings::physics().autoSyncTransforms = on; }
void Physics::SyncTransforms() { World().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The hit is filled in and thrown away; only the yes or no is kept.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The world writes nothing on a miss, so the reset has to come first or the caller would keep an
  // earlier hit.
  hitInfo = RaycastHit{};
  // A buffer of one is enough for the nearest hit, because the world sorts its hits before cutting
  // them to the buffer.
  return World().Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers), {&hitInfo, 1}) > 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
  return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers), results);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // A negative radius counts as its absolute value and a zero radius becomes 0.0001. The rotation
  // of a sphere makes no difference, so identity is passed.
  btSphereShape sphere(std::max(std::fabs(radius), 1e-4f));
  return World().Sweep(sphere, Quaternion::identity(), origin, direction, maxDistance, layerMask,
                       HitsTriggers(triggers), results);
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
  btVector3 half = QueryHalfExtents(halfExtents);
  btBoxShape box(half);
  FitMargin(box, half);
  return World().Sweep(box, Quaternion::Normalize(orientation), center, direction, maxDistance, layerMask,
                       HitsTriggers(triggers), results);
}

int Physics::CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask,
                                 QueryTriggerInteraction triggers) {
  Vector3 axis = point2 - point1;
  // Bullet measures a capsule's height between the cap centres, without the caps. Points (0,0,0)
  // and (0,2,0) with radius 0.5 give height 2, a total length of 3 and a centre at (0,1,0).
  btCapsuleShape capsule(std::max(std::fabs(radius), 1e-4f), axis.magnitude());
  // Bullet's btCapsuleShape stands along the Y axis, so it is turned from up onto the line between
  // the points.
  Quaternion orientation = Quaternion::FromToRotation(Vector3::up(), axis);
  // The sweep moves the shape's centre, so it starts from the midpoint of the two caps.
  return World().Sweep(capsule, orientation, (point1 + point2) * 0.5f, direction, maxDistance, layerMask,
                       HitsTriggers(triggers), results);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
  // The complete list is gathered and sorted before it is cut to the buffer.
  return CopyOut(OverlapSphere(position, radius, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  btSphereShape sphere(std::max(std::fabs(radius), 1e-4f));
  return World().Overlap(sphere, Quaternion::identity(), position, layerMask, HitsTriggers(triggers));
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
  // The same clamped extents serve the shape and its margin, so the margin is fitted to the size
  // really used.
  btVector3 half = QueryHalfExtents(halfExtents);
  btBoxShape box(half);
  FitMargin(box, half);
  return CopyOut(World().Overlap(box, Quaternion::Normalize(orientation), center, layerMask, HitsTriggers(triggers)),
                 results);
}

}  // namespace Engine
