// Ray, sweep and overlap queries, collider by collider: the broadphase names the candidate objects,
// and each collider in them (a body's compound children one by one) is tested on its own, over the
// stretch of the ray that crosses its box, so that long rays keep their precision.
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Transform.h"

namespace Engine::Detail {

namespace {

// Rays and sweeps longer than this are cut: nothing in a scene lies that far.
constexpr float kFarDistance = 1.0e6f;
// Slack before a collider's box when cutting the ray to it: Bullet's casts miss a shape when they
// start within about a millimetre of it.
constexpr float kSlack = 0.1f;

// Gathers the collision objects whose broadphase boxes the ray may cross. Bullet's rayTest reads
// the inverse direction, the signs and the maximum length from the base class, so the constructor
// must fill them before the test runs.
struct Candidates final : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*> objects;
  Candidates(const btVector3& from, const btVector3& to) {
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge inverse in place of a division by zero.
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    // With a unit direction this is the ray's length: from (0,0,0) to (0,0,10) it is 10.
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Notes whether two shapes really meet. Bullet can also report points where the shapes are still a
// little apart, with a positive distance, and those do not count; a distance of exactly zero does.
struct Touching final : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() <= 0.0f) touching = true;
    return 0.0f;
  }
};

// The part [t0, t1] of the ray origin + t * direction inside the box; false when it misses.
bool Clip(const btVector3& origin, const btVector3& direction, const btVector3& min, const btVector3& max, float& t0,
          float& t1) {
  // Starts from the whole line and narrows it axis by axis. From x = 0 along +x, a box spanning x
  // 2 to 4 gives t0 = 2 and t1 = 4. Both may be negative when the box lies behind the origin, so
  // callers cut the range to their own length.
  t0 = -Mathf::Infinity;
  t1 = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    // Along an axis the ray is parallel to, division would give infinity or NaN. The origin is
    // either between the two faces for the whole ray or the ray misses.
    if (std::fabs(direction[i]) < 1e-12f) {
      if (origin[i] < min[i] || origin[i] > max[i]) return false;
      continue;
    }
    float a = (min[i] - origin[i]) / direction[i];
    float b = (max[i] - origin[i]) / direction[i];
    // A negative direction meets the max face first.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Ties fall back to creation order, so the result does not depend on the order in which the
// broadphase names its candidates.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->creationIndex() < b.collider->creationIndex();
}

// Returns the number written, not the number found. Sort before calling, or a short buffer may
// lose the nearest hits.
int CopyOut(const std::vector<RaycastHit>& found, std::span<RaycastHit> out) {
  std::size_t n = std::min(found.size(), out.size());
  std::copy_n(found.begin(), n, out.begin());
  return static_cast<int>(n);
}

RaycastHit HitOn(const ColliderEntry& c, Vector3 point, Vector3 normal, float distance) {
  RaycastHit hit;
  hit.collider = c.collider;
  // A collider may have no body entry, or an entry without a rigidbody; in both cases its own
  // transform is reported.
  hit.rigidbody = c.body ? c.body->rigidbody : nullptr;
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.collider->transform();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

}  // namespace

// Runs before a query touches the broadphase, so that pending settings and changes are taken in
// first. Moved Transforms are pushed only when autoSyncTransforms is on.
void BulletWorld::PrepareQuery() {
  FollowQualitySettings();
  if (QualitySettings::physics().autoSyncTransforms)
    SyncTransforms();
  else
    Prepare();
}

// Calls fn(entry, object, shape, pose) for each collider of a Bullet object that the mask and the
// trigger setting let the query see.
template <class F>
void BulletWorld::ForEachTarget(const btCollisionObject& o, int mask, bool triggers, F&& fn) {
  auto visit = [&](ColliderEntry* c, const btCollisionShape* shape, const btTransform& pose) {
    // A child slot may be empty, and a collider may be out of the world while its entry lives on.
    if (!c || !c->inWorld) return;
    // The mask is shifted as unsigned because masks such as kAllLayers are negative ints. With the
    // default mask ~4, layer 2 yields bit 0 and is skipped.
    if (((static_cast<std::uint32_t>(mask) >> c->layer) & 1u) == 0) return;
    if (c->trigger && !triggers) return;
    fn(*c, const_cast<btCollisionObject*>(&o), shape, pose);
  };
  // The user index tells which type the user pointer holds, so it must be checked before either
  // cast. Objects with another index are passed over.
  if (o.getUserIndex() == kColliderObject) {
    visit(static_cast<ColliderEntry*>(o.getUserPointer()), o.getCollisionShape(), o.getWorldTransform());
  } else if (o.getUserIndex() == kBodyObject) {
    auto& b = *static_cast<BodyEntry*>(o.getUserPointer());
    // Each child is visited with its own shape and its world pose, the body's transform times the
    // child's, so mask and trigger filters apply per collider and not per body.
    for (std::size_t i = 0; i < b.children.size(); ++i)
      visit(b.children[i], b.ChildShape(static_cast<int>(i)),
            o.getWorldTransform() * b.ChildTransform(static_cast<int>(i)));
  }
}

int BulletWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, bool triggers,
                         std::span<RaycastHit> out) {
  Vector3 d = direction.normalized();
  // The negated comparison also refuses a NaN distance. Refused input returns 0 before
  // PrepareQuery, so nothing is synchronised.
  if (d == Vector3::zero() || !(maxDistance >= 0.0f) || !Finite(origin)) return 0;
  PrepareQuery();
  // The default distance is infinity, which would make the end point useless; the cut keeps it
  // finite.
  float length = std::min(maxDistance, kFarDistance);
  btVector3 from = ToBt(origin);
  btVector3 dir = ToBt(d);
  Candidates candidates(from, from + dir * length);
  _broadphase->rayTest(from, from + dir * length, candidates);

  std::vector<RaycastHit> hits;
  for (const btCollisionObject* o : candidates.objects)
    ForEachTarget(
        *o, mask, triggers,
        [&](ColliderEntry& c, btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose) {
          btVector3 min, max;
          shape->getAabb(pose, min, max);
          float t0, t1;
          if (!Clip(from, dir, min, max, t0, t1)) return;
          // The ray is cut to the stretch around this collider's box. For a box met from 10 to
          // 11.8 on a long ray, only 9.9 to 11.9 is tested, and the start never falls behind the
          // origin.
          t0 = std::max(t0 - kSlack, 0.0f);
          t1 = std::min(t1 + kSlack, length);
          // Empty when the box lies wholly behind the origin or beyond the ray's end.
          if (t0 > t1) return;
          btVector3 a = from + dir * t0;
          btVector3 b = from + dir * t1;
          btCollisionWorld::ClosestRayResultCallback result(a, b);
          btCollisionWorld::rayTestSingle(Offset(a), Offset(b), object, shape, pose, result);
          if (!result.hasHit()) return;
          // Bullet's fraction refers to the cut piece, so it is scaled back to the whole ray:
          // fraction 0.05 of 9.9 to 11.9 gives 9.9 + 0.05 * 2 = 10.
          float distance = t0 + result.m_closestHitFraction * (t1 - t0);
          hits.push_back(HitOn(c, origin + d * distance, FromBt(result.m_hitNormalWorld.normalized()), distance));
        });
  // Sorting precedes the copy so that a short buffer keeps the nearest hits.
  std::sort(hits.begin(), hits.end(), Nearer);
  return CopyOut(hits, out);
}

// Wraps the target's shape and pose in a temporary object, so one child of a compound body can be
// tested without its siblings. Neither object is added to the world, and the shape stays owned by
// its collider's entry.
bool BulletWorld::Touches(btCollisionObject& probe, const btCollisionShape* shape, const btTransform& pose) {
  btCollisionObject target;
  target.setCollisionShape(const_cast<btCollisionShape*>(shape));
  target.setWorldTransform(pose);
  Touching result;
  _dynamics->contactPairTest(&probe, &target, result);
  return result.touching;
}

int BulletWorld::Sweep(btConvexShape& shape, Quaternion orientation, Vector3 origin, Vector3 direction,
                       float maxDistance, int mask, bool triggers, std::span<RaycastHit> out) {
  Vector3 d = direction.normalized();
  if (d == Vector3::zero() || !(maxDistance >= 0.0f) || !Finite(origin)) return 0;
  PrepareQuery();
  float length = std::min(maxDistance, kFarDistance);
  btVector3 from = ToBt(origin);
  btVector3 dir = ToBt(d);
  btQuaternion rotation = ToBt(orientation);
  btVector3 castMin, castMax;  // the shape's box around its centre
  // Taken with the rotation but no translation, so the box is relative to the centre and can widen
  // both the broadphase ray and each target's box.
  shape.getAabb(btTransform(rotation), castMin, castMax);
  Candidates candidates(from, from + dir * length);
  _broadphase->rayTest(from, from + dir * length, candidates, castMin, castMax);

  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  // The probe stays at the start of the sweep; it serves only the initial overlap test.
  probe.setWorldTransform(btTransform(rotation, from));
  std::vector<RaycastHit> hits;
  for (const btCollisionObject* o : candidates.objects)
    ForEachTarget(
        *o, mask, triggers,
        [&](ColliderEntry& c, btCollisionObject* object, const btCollisionShape* target, const btTransform& pose) {
          // Growing the target's box turns the sweep into a ray for the centre. A sphere of radius
          // 0.5 moving along x towards a box from 5 to 6 meets the grown box from 4.5 to 6.5.
          btVector3 min, max;
          target->getAabb(pose, min, max);
          float t0, t1;
          // The centre's path meets the target's box grown by the shape's box.
          if (!Clip(from, dir, min - castMax, max - castMin, t0, t1) || t1 < 0.0f || t0 > length) return;
          // A t0 of zero or less means the two boxes already meet at the start, and only then is
          // the exact test worth making. A real overlap is reported at distance 0 and skips the
          // sweep; if only the boxes meet, the sweep goes on.
          if (t0 <= 0.0f && Touches(probe, target, pose)) {
            hits.push_back(HitOn(c, origin, -d, 0.0f));
            return;
          }
          // No check for an empty stretch is needed here, unlike in Raycast, because the test
          // above has already dropped boxes behind the start or past the end.
          t0 = std::max(t0 - kSlack, 0.0f);
          t1 = std::min(t1 + kSlack, length);
          btVector3 a = from + dir * t0;
          btVector3 b = from + dir * t1;
          btCollisionWorld::ClosestConvexResultCallback result(a, b);
          btCollisionWorld::objectQuerySingle(&shape, btTransform(rotation, a), btTransform(rotation, b), object,
                                              target, pose, result, 0.0f);
          if (!result.hasHit()) return;
          // This is how far the shape's centre travels, while the reported point is Bullet's
          // contact point and not the centre.
          float distance = t0 + result.m_closestHitFraction * (t1 - t0);
          hits.push_back(
              HitOn(c, FromBt(result.m_hitPointWorld), FromBt(result.m_hitNormalWorld.normalized()), distance));
        });
  std::sort(hits.begin(), hits.end(), Nearer);
  return CopyOut(hits, out);
}

std::vector<Collider*> BulletWorld::Overlap(btConvexShape& shape, Quaternion orientation, Vector3 center, int mask,
                                            bool triggers) {
  if (!Finite(center)) return {};
  PrepareQuery();
  btTransform placed(ToBt(orientation), ToBt(center));
  btVector3 queryMin, queryMax;
  // Unlike in Sweep, this box is in world space, ready for direct comparison with the targets'
  // boxes.
  shape.getAabb(placed, queryMin, queryMax);
  struct Boxed final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
      objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } candidates;
  _broadphase->aabbTest(queryMin, queryMax, candidates);

  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(placed);
  std::vector<Collider*> found;
  for (const btCollisionObject* o : candidates.objects)
    ForEachTarget(*o, mask, triggers,
                  [&](ColliderEntry& c, btCollisionObject*, const btCollisionShape* target, const btTransform& pose) {
                    // A body's broadphase box covers all its children, so each child's own box is
                    // checked before the costlier contact test.
                    btVector3 min, max;
                    target->getAabb(pose, min, max);
                    if (!TestAabbAgainstAabb2(min, max, queryMin, queryMax)) return;
                    if (Touches(probe, target, pose)) found.push_back(c.collider);
                  });
  // The broadphase order carries no meaning, so creation order is imposed, which callers with
  // short buffers rely on.
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->creationIndex() < b->creationIndex(); });
  return found;
}

// Gives the world box of one collider from its Bullet shape. A collider either has a collision
// object of its own or is a child of a body's compound, where its pose is the body's transform
// times the child's. Out of the world, or with neither, it gets default bounds.
Bounds BulletWorld::BoundsOf(ColliderEntry& c) {
  PrepareQuery();
  if (!c.inWorld) return {};
  btVector3 min, max;
  if (c.object) {
    c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), min, max);
  } else if (c.body && c.child >= 0) {
    const BodyEntry& b = *c.body;
    b.ChildShape(c.child)->getAabb(b.body->getWorldTransform() * b.ChildTransform(c.child), min, max);
  } else {
    return {};
  }
  Bounds bounds;
  bounds.SetMinMax(FromBt(min), FromBt(max));
  return bounds;
}

}  // namespace Engine::Detail
