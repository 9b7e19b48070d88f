// The physics facade: world settings (gravity, the layer collision matrix, solver and contact
// settings) and queries against the colliders in the world. Settings belong to the current
// runtime, so a fresh runtime starts from the defaults.
//
// Queries write into the caller's buffer and return how many hits they wrote; hits beyond the
// buffer are dropped. Casts list hits nearest first (equal distances in collider creation order);
// overlaps list colliders in creation order. A cast reports a collider that its shape overlaps at
// the start at distance 0, with the cast origin as point and the reverse of the direction as
// normal; a ray does not report a collider it starts inside. Queries see colliders as of the last
// step or SyncTransforms, unless autoSyncTransforms is on.
#pragma once

#include <span>
#include <vector>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders. UseGlobal means the default: triggers count.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The hit body's transform, or the collider's when it has no body.
  Transform* transform = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 1 << 2;
  static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
  static constexpr int kAllLayers = ~0;

  // ---- settings ----
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  // Whether colliders on the two layers pass through each other (symmetric). Takes effect from the
  // next step; sleeping bodies wake up to notice.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The next four live in QualitySettings::physics(), their one home: these read and write it
  // (refusing bad values with an error) and the world takes them up before its next step or query.
  static int defaultSolverIterations();
  static void SetDefaultSolverIterations(int iterations);
  // The sleep threshold bodies start with (mass-normalised kinetic energy).
  static float sleepThreshold();
  static void SetSleepThreshold(float threshold);
  // Distance at which shapes start to generate contacts; shapes are rebuilt with a new value.
  static float defaultContactOffset();
  static void SetDefaultContactOffset(float offset);
  // When on, every query first pushes moved Transforms to the world (as SyncTransforms does).
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool on);
  // Pushes Transforms moved since the last step to their colliders and bodies.
  static void SyncTransforms();

  // ---- queries ----
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest hit; hitInfo is reset to a default hit on a miss.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                             int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                             int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The capsule's caps are centred on point1 and point2.
  static int CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                 int layerMask = kDefaultRaycastLayers,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   int layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation = Quaternion::identity(), int layerMask = kAllLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace Engine
