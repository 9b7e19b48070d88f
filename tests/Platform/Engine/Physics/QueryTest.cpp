/*
 * Runs ray, shape-cast and overlap queries against a fixed row of boxes and compares the names
 * found, in order. Casts list hits by distance, while overlaps list colliders by creation order,
 * so the order of the SetUp calls matters. The cases vary the layer mask, the handling of triggers
 * and the size of the caller's buffer. The last test moves boxes to show when queries notice a
 * changed transform.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace Engine;

namespace {

// Along +z from the origin: near (face at 4.5), a trigger (face at 7), far (face at 9.5) and a box on
// the "Ignore Raycast" layer (face at 12); a box off to the side.
class QueryTest : public TestSupport::PhysicsTest {
 protected:
  void SetUp() override {
    nearBox = MakeBox("near", {0.0f, 0.0f, 5.0f});
    trigger = MakeBox("trigger", {0.0f, 0.0f, 7.5f});
    trigger->SetIsTrigger(true);
    farBox = MakeBox("far", {0.0f, 0.0f, 10.0f});
    // Layer 2 is the built-in "Ignore Raycast" layer.
    ignored = MakeBox("ignored", {0.0f, 0.0f, 12.5f}, Vector3::one(), 2);
    MakeBox("aside", {5.0f, 0.0f, 5.0f});
  }
  // Names of the first n hits or colliders.
  static std::vector<std::string> Named(std::span<const RaycastHit> hits, int n) {
    // Reads only the n entries the query filled; n must not exceed the buffer's size, which
    // first() requires.
    std::vector<std::string> out;
    for (const RaycastHit& h : hits.first(static_cast<std::size_t>(n))) out.push_back(h.collider->name());
    return out;
  }
  static std::vector<std::string> Named(std::span<Collider* const> colliders, int n) {
    std::vector<std::string> out;
    for (const Collider* c : colliders.first(static_cast<std::size_t>(n))) out.push_back(c->name());
    return out;
  }
  static std::vector<std::string> Listed(const std::vector<Collider*>& colliders) {
    return Named(colliders, static_cast<int>(colliders.size()));
  }
  BoxCollider* nearBox = nullptr;
  BoxCollider* trigger = nullptr;
  BoxCollider* farBox = nullptr;
  BoxCollider* ignored = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(QueryTest, CastsListHitsNearestFirstWithMasksTriggersAndBufferLimits) {
  using Cast = std::function<int(std::span<RaycastHit>, int, QueryTriggerInteraction)>;
  struct Case {
    const char* name;
    Cast cast;
    float nearDistance;  // distance to the near box
  };
  const Vector3 forward = Vector3::forward();
  // Each entry wraps one query behind the same signature so that the checks below run alike for
  // all four. The near face is at 4.5, and the sphere, box and capsule reach 0.25 ahead of their
  // centre, so they travel 4.5 - 0.25 = 4.25.
  const Case cases[] = {
      {"ray",
       [&](auto out, int mask, auto q) {
         return Physics::RaycastNonAlloc({{}, forward}, out, 100.0f, mask, q);
       },
       4.5f},
      {"sphere",
       [&](auto out, int mask, auto q) {
         return Physics::SphereCastNonAlloc({}, 0.25f, forward, out, 100.0f, mask, q);
       },
       4.25f},
      {"box",
       [&](auto out, int mask, auto q) {
         return Physics::BoxCastNonAlloc({}, Vector3::one() * 0.25f, forward, out, Quaternion::identity(), 100.0f, mask,
                                         q);
       },
       4.25f},
      {"capsule",
       [&](auto out, int mask, auto q) {
         // The two points are the centres of the capsule's end spheres. They differ only in y, so
         // only the radius counts along the cast.
         return Physics::CapsuleCastNonAlloc({0.0f, -0.2f, 0.0f}, {0.0f, 0.2f, 0.0f}, 0.25f, forward, out, 100.0f, mask,
                                             q);
       },
       4.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<RaycastHit, 8> hits;
    int n = c.cast(hits, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal);
    EXPECT_EQ(Named(hits, n), (Names{"near", "trigger", "far"}));
    EXPECT_NEAR(hits[0].distance, c.nearDistance, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);
    // The hit point lies on the face that was struck, not at the centre of the moving shape, so it
    // is 4.5 for every cast.
    EXPECT_NEAR(hits[0].point.z, 4.5f, 1e-3f);
    EXPECT_EQ(hits[0].transform, &nearBox->transform());
    EXPECT_EQ(hits[0].rigidbody, nullptr);

    n = c.cast(hits, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Named(hits, n), (Names{"near", "far"}));
    n = c.cast(hits, Physics::kAllLayers, QueryTriggerInteraction::Collide);
    EXPECT_EQ(Named(hits, n), (Names{"near", "trigger", "far", "ignored"}));
    // The mask chooses layers outright: with only this layer set, the boxes in front of it are
    // passed over.
    n = c.cast(hits, Physics::kIgnoreRaycastLayer, QueryTriggerInteraction::UseGlobal);
    EXPECT_EQ(Named(hits, n), (Names{"ignored"}));
    // A short buffer keeps the nearest hits.
    std::array<RaycastHit, 2> two;
    EXPECT_EQ(c.cast(two, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal), 2);
    EXPECT_EQ(Named(two, 2), (Names{"near", "trigger"}));
    // An empty buffer is allowed and gives a count of 0.
    EXPECT_EQ(c.cast({}, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal), 0);
  }
}

TEST_F(QueryTest, CastsReportShapesOverlappingAtTheStartButRaysStartingInsideDoNot) {
  // This point is inside the near box, which spans z = 4.5 to 5.5.
  const Vector3 start{0.0f, 0.0f, 5.2f};
  std::array<RaycastHit, 4> hits;
  int n = Physics::SphereCastNonAlloc(start, 0.25f, Vector3::forward(), hits, 3.0f);
  ASSERT_EQ(Named(hits, n), (Names{"near", "trigger"}));
  // A shape that overlaps at the start has no surface point to report: the distance is 0, the
  // point is the start, and the normal faces back along the cast.
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, start);
  EXPECT_EQ(hits[0].normal, Vector3::back());
  EXPECT_NEAR(hits[1].distance, 7.0f - 5.2f - 0.25f, 1e-3f);

  // A length of 3 from z = 5.2 ends well short of the far box at 9.5, so two hits are expected.
  n = Physics::BoxCastNonAlloc(start, Vector3::one() * 0.25f, Vector3::forward(), hits, Quaternion::Euler(0, 45, 0),
                               3.0f);
  EXPECT_EQ(Named(hits, n), (Names{"near", "trigger"}));
  n = Physics::CapsuleCastNonAlloc(start, start + Vector3::up(), 0.25f, Vector3::forward(), hits, 3.0f);
  EXPECT_EQ(Named(hits, n), (Names{"near", "trigger"}));
  // The ray starts at the same point but does not report the box it starts in.
  n = Physics::RaycastNonAlloc(start, Vector3::forward(), hits, 3.0f);
  EXPECT_EQ(Named(hits, n), (Names{"trigger"}));
}

TEST_F(QueryTest, RaycastGivesTheNearestHitOrADefaultHit) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider, nearBox);
  EXPECT_EQ(hit.point, Vector3(0.0f, 0.0f, 4.5f));
  EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 10.0f));
  // A length of 4 ends before the near face at 4.5.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.0f));
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero(), Vector3::back()), hit));
  // The hit still held the near box from the first cast, so a miss has to reset it and not just
  // leave it alone.
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_EQ(hit.transform, nullptr);
  EXPECT_EQ(hit.point, Vector3::zero());
  EXPECT_EQ(hit.distance, 0.0f);
  // A zero direction gives no hit.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
}

TEST_F(QueryTest, OverlapsListCollidersInCreationOrder) {
  std::array<Collider*, 8> found{};
  // The sphere spans z = 4 to 8, which takes in near and trigger but not far, whose face is at
  // 9.5.
  int n = Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 6.0f}, 2.0f, found);
  EXPECT_EQ(Named(found, n), (Names{"near", "trigger"}));
  n = Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 6.0f}, 2.0f, found, Physics::kAllLayers,
                                     QueryTriggerInteraction::Ignore);
  EXPECT_EQ(Named(found, n), (Names{"near"}));
  std::array<Collider*, 1> one{};
  // The count is the number of entries written, not the number of colliders that match.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 6.0f}, 2.0f, one), 1);
  EXPECT_EQ(one[0], nearBox);
  // Without a mask an overlap also finds the "Ignore Raycast" layer, which the default raycast
  // mask leaves out.
  EXPECT_EQ(Listed(Physics::OverlapSphere({0.0f, 0.0f, 11.0f}, 2.0f)), (Names{"far", "ignored"}));
  EXPECT_EQ(Listed(Physics::OverlapSphere({0.0f, 0.0f, 11.0f}, 2.0f, 1 << 2)), (Names{"ignored"}));
  // A flat box between near and aside reaches both; turned a quarter round, neither.
  n = Physics::OverlapBoxNonAlloc({2.5f, 0.0f, 5.0f}, {2.2f, 0.5f, 0.1f}, found);
  // The box spans x = 0.3 to 4.7; near ends at 0.5 and aside begins at 4.5.
  EXPECT_EQ(Named(found, n), (Names{"near", "aside"}));
  // After the quarter turn the box covers only x = 2.4 to 2.6.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({2.5f, 0.0f, 5.0f}, {2.2f, 0.5f, 0.1f}, found, Quaternion::Euler(0, 90, 0)), 0);
}

TEST_F(QueryTest, QueriesSeeMovedTransformsAfterASyncOrAtOnceWithAutoSync) {
  Rigidbody* body = AddBody(farBox);
  body->SetIsKinematic(true);
  // Ignores triggers so that the trigger box cannot answer in place of a solid one; a miss gives
  // an empty name.
  auto nearest = [] {
    RaycastHit hit;
    Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::kDefaultRaycastLayers,
                     QueryTriggerInteraction::Ignore);
    return hit.collider ? hit.collider->name() : std::string();
  };
  EXPECT_EQ(nearest(), "near");
  RaycastHit hit;
  // Starts beyond the trigger, which ends at z = 8, so far is the first box in the way.
  Physics::Raycast(Vector3{0.0f, 0.0f, 9.0f}, Vector3::forward(), hit);
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(hit.transform, &farBox->transform());

  // Near leaves the ray's path and far moves into it, but queries go on using the old places until
  // the transforms are synced.
  nearBox->transform().SetPosition({0.0f, 5.0f, 5.0f});
  farBox->transform().SetPosition({0.0f, 0.0f, 3.0f});
  EXPECT_EQ(nearest(), "near");
  Physics::SyncTransforms();
  EXPECT_EQ(nearest(), "far");

  // From here the next query picks up the move without a sync call. Far leaves the path too, and
  // the boxes still on it are a trigger and one on the layer left out of the mask.
  Physics::SetAutoSyncTransforms(true);
  farBox->transform().SetPosition({0.0f, 5.0f, 3.0f});
  EXPECT_EQ(nearest(), "");
}

}  // namespace
