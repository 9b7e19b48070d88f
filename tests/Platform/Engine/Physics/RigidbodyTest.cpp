/*
 * Runs small physics scenes through the engine's public API and checks where bodies end up, how
 * fast they move and whether they sleep. A test builds its scene with the fixture's box, ground
 * and body helpers, advances simulated time, then reads Transforms and Rigidbodies back. Changes
 * are made on colliders, Transforms or bodies between steps, so most checks need at least one step
 * after the change. Expected numbers assume the 0.02 second step of kStep, so 50 steps make one
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

using namespace Engine;

namespace {

class RigidbodyTest : public TestSupport::PhysicsTest {};

// Compares axis by axis, so the tolerance bounds each component and not the distance between the
// points. Failures are reported at these lines rather than at the caller's.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// The wall is centred at x = 1.6 and 0.2 wide, so its left face is at 1.5, and it spans y from -6
// to 1. The prop's half width of 0.5 therefore stops its centre at x = 1.0, while it keeps falling
// past the ground it now ignores.
TEST_F(RigidbodyTest, BoxRestsFallsThroughAnIgnoredGroundAndIsStoppedByAPipeItMeets) {
  LayerMask::SetLayerName(8, "Vortel");
  const int vortel = LayerMask::NameToLayer("Vortel");
  Physics::IgnoreLayerCollision(vortel, 0);
  MakeGround();
  // A pipe wall on the vortel's layer, reaching below the ground, to the right of the prop.
  MakeBox("pipe", {1.6f, -2.5f, 0.0f}, {0.2f, 7.0f, 4.0f}, vortel);
  BoxCollider* prop = MakeBox("prop", {0.0f, 0.6f, 0.0f});
  Rigidbody* body = AddBody(prop);

  // Three seconds: enough to drop the last 0.1 onto the ground, settle and fall asleep. The prop
  // is still on its first layer here, so the ground holds it.
  Steps(150);
  ExpectNear(prop->transform().position(), {0.0f, 0.5f, 0.0f}, 0.02f);
  EXPECT_TRUE(body->IsSleeping());

  // The layer changes while the body sleeps on a contact that is no longer allowed, so the old
  // contact must not go on holding it up.
  prop->sceneObject().SetLayer(vortel);
  body->SetVelocity({4.0f, 0.0f, 0.0f});
  Steps(60);
  Vector3 p = prop->transform().position();
  EXPECT_LT(p.y, -2.0f);
  EXPECT_NEAR(p.x, 1.5f - 0.5f, 0.1f);
}

TEST_F(RigidbodyTest, SleepingBoxFallsWhenTheGroundGoesAway) {
  // Each way of removing the ground must wake the box by itself, since nothing touches the body
  // directly.
  struct Case {
    const char* what;
    std::function<void(BoxCollider*)> remove;
  };
  const Case cases[] = {
      {"disabled", [](BoxCollider* g) { g->SetEnabled(false); }},
      {"deactivated", [](BoxCollider* g) { g->sceneObject().SetActive(false); }},
      {"destroyed", [](BoxCollider* g) { Destroy(&g->sceneObject()); }},
      {"made a trigger", [](BoxCollider* g) { g->SetIsTrigger(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxCollider* ground = MakeGround();
    // Held as a Ref because the "destroyed" case deletes the object before the clean-up below asks
    // for it, when the raw collider pointer can no longer be used.
    Ref<SceneObject> groundObject = &ground->sceneObject();
    BoxCollider* box = MakeBox("box", {0.0f, 0.5f, 0.0f});
    Rigidbody* body = AddBody(box);
    Steps(150);
    ASSERT_TRUE(body->IsSleeping());
    c.remove(ground);
    // 0.6 seconds of free fall cover about 1.8 units, from y = 0.5 to about -1.3. Passing -1 takes
    // some 28 of the 30 steps, so a box that wakes late fails too.
    Steps(30);
    EXPECT_LT(box->transform().position().y, -1.0f);
    DestroyImmediate(&box->sceneObject());
    DestroyImmediate(groundObject.Get());
  }
}

// Force and Impulse are divided by mass or inertia, the other two modes are not; Force and
// Acceleration are also scaled by the step. With mass 2 the inertia is 1/3, so a torque of 10
// gives 30: 0.6 after one step as Force, 30 at once as Impulse.
TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
  struct Case {
    ForceMode mode;
    float linear;   // velocity after one step from a force of 10 on a body of mass 2
    float angular;  // angular velocity after a torque of 10 (the unit box's inertia is 2/12 * 2)
  };
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * kStep, 10.0f * 3.0f * kStep},
      {ForceMode::Acceleration, 10.0f * kStep, 10.0f * kStep},
      {ForceMode::Impulse, 10.0f / 2.0f, 10.0f * 3.0f},
      {ForceMode::VelocityChange, 10.0f, 10.0f},
  };
  for (const Case& c : cases) {
    Rigidbody* body = AddBody(MakeBox("box", {0.0f, 5.0f, 0.0f}));
    body->SetMass(2.0f);
    // Gravity and angular drag are switched off so that the force and torque are the only things
    // that change the velocities.
    body->SetUseGravity(false);
    body->SetAngularDrag(0.0f);
    body->AddForce({10.0f, 0.0f, 0.0f}, c.mode);
    body->AddTorque({0.0f, 10.0f, 0.0f}, c.mode);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, c.linear, 1e-4f) << static_cast<int>(c.mode);
    EXPECT_NEAR(body->angularVelocity().y, c.angular, 1e-3f) << static_cast<int>(c.mode);
    Destroy(&body->sceneObject());
    // Lets the destroyed box leave the world before the next case puts its own at the same spot.
    Steps(1);
  }
}

// Four boxes stand 5 units apart so that they never touch, and each shows one setting over the
// same second of simulation.
TEST_F(RigidbodyTest, GravityDragAndConstraintsShapeTheMotion) {
  Physics::SetGravity({0.0f, -1.0f, 0.0f});
  Rigidbody* falling = AddBody(MakeBox("falling", {0.0f, 10.0f, 0.0f}));
  Rigidbody* floating = AddBody(MakeBox("floating", {5.0f, 10.0f, 0.0f}));
  floating->SetUseGravity(false);
  Rigidbody* pinned = AddBody(MakeBox("pinned", {10.0f, 10.0f, 0.0f}));
  pinned->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // Would spin the box at once if rotation were not frozen; the exact identity rotation below
  // shows that none of it gets through.
  pinned->AddTorque({0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
  Rigidbody* dragged = AddBody(MakeBox("dragged", {15.0f, 10.0f, 0.0f}));
  dragged->SetUseGravity(false);
  dragged->SetDrag(1.0f);
  dragged->SetVelocity({1.0f, 0.0f, 0.0f});

  Steps(50);
  // A gravity of -1 for 50 steps of 0.02 seconds gives a velocity of -1.
  EXPECT_NEAR(falling->velocity().y, -1.0f, 1e-4f);
  EXPECT_EQ(floating->transform().position(), Vector3(5.0f, 10.0f, 0.0f));
  EXPECT_EQ(pinned->transform().position(), Vector3(10.0f, 10.0f, 0.0f));
  EXPECT_EQ(pinned->transform().rotation(), Quaternion::identity());
  // Drag divides velocity by (1 + drag * dt) every step.
  EXPECT_NEAR(dragged->velocity().x, std::pow(1.0f / (1.0f + kStep), 50.0f), 1e-4f);
  EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -1.0f, 0.0f));
}

// With a fixed delta of 0.01, a frame of 0.02 seconds runs two steps, giving -9.81 * 0.02 =
// -0.196.
TEST_F(RigidbodyTest, SimulationStepsByTheFixedDeltaUpToTheFrameCap) {
  Rigidbody* body = AddBody(MakeBox("falling", {0.0f, 100.0f, 0.0f}));
  Time::SetFixedDeltaTime(0.01f);
  Step(1, 0.02f);
  EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-4f);
  // A stalled frame of five seconds simulates only the maximum delta per frame (to a step).
  Step(1, 5.0f);
  // The tolerance is the speed gained in one step, as the capped time need not be a whole number
  // of steps.
  EXPECT_NEAR(body->velocity().y, -9.81f * (0.02f + Time::maximumDeltaTime()), 9.81f * 0.01f);
}

// The pusher covers 0.04 per step, 2 units per second. Its right face starts at -1.5 and the
// crate's left face is at -0.5, so they meet about halfway through the loop.
TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionAndItsTransformAndPushesDynamicOnes) {
  MakeGround();
  BoxCollider* pusher = MakeBox("pusher", {-2.0f, 0.5f, 0.0f});
  Rigidbody* kinematic = AddBody(pusher);
  kinematic->SetIsKinematic(true);
  BoxCollider* crate = MakeBox("crate", {0.0f, 0.5f, 0.0f});
  AddBody(crate);
  Steps(5);

  for (int i = 1; i <= 50; ++i) {
    // A new target is given before each step, and the last one, at i = 50, is x = 0.
    kinematic->MovePosition({-2.0f + 0.04f * static_cast<float>(i), 0.5f, 0.0f});
    Steps(1);
  }
  ExpectNear(pusher->transform().position(), {0.0f, 0.5f, 0.0f}, 1e-4f);
  // The pusher's right face ends at 0.5, so a crate pushed ahead of it has its centre near 1.0 or
  // beyond; 0.9 leaves room for a little overlap.
  EXPECT_GT(crate->transform().position().x, 0.9f);

  // Moving the transform teleports it.
  pusher->transform().SetPosition({0.0f, 0.5f, 10.0f});
  Steps(1);
  ExpectNear(kinematic->position(), {0.0f, 0.5f, 10.0f}, 1e-5f);
  ExpectNear(pusher->transform().position(), {0.0f, 0.5f, 10.0f}, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyMovedByItsTransformSweepsAndCarriesWhatRestsOnIt) {
  // Its top face is at -0.25 + 0.25 = 0, so the crate centred at 0.5 starts resting on it.
  BoxCollider* platform = MakeBox("platform", {0.0f, -0.25f, 0.0f}, {4.0f, 0.5f, 4.0f});
  Rigidbody* kinematic = AddBody(platform);
  kinematic->SetIsKinematic(true);
  BoxCollider* crate = MakeBox("crate", {0.0f, 0.5f, 0.0f});
  Rigidbody* carried = AddBody(crate);
  Steps(150);
  // One unit per second along x, set on the Transform step by step: the platform's velocity comes
  // from the moves, and friction takes the crate up to its speed (a teleported platform would slide
  // away under it).
  for (int i = 1; i <= 50; ++i) {
    platform->transform().SetPosition({0.02f * static_cast<float>(i), -0.25f, 0.0f});
    Steps(1);
  }
  // 0.02 units in a step of 0.02 seconds is a velocity of 1, derived from the Transform alone.
  EXPECT_NEAR(kinematic->velocity().x, 1.0f, 1e-3f);
  ExpectNear(kinematic->position(), {1.0f, -0.25f, 0.0f}, 1e-5f);
  EXPECT_NEAR(carried->velocity().x, 1.0f, 0.02f);
  // The platform travels 1 unit; the crate may fall behind while friction brings it up to speed.
  EXPECT_GT(crate->transform().position().x, 0.7f);
}

TEST_F(RigidbodyTest, MovedTransformTeleportsADynamicBodyAndWakesIt) {
  MakeGround();
  BoxCollider* box = MakeBox("box", {0.0f, 0.5f, 0.0f});
  Rigidbody* body = AddBody(box);
  Steps(150);
  ASSERT_TRUE(body->IsSleeping());
  box->transform().SetPosition({3.0f, 4.0f, 0.0f});
  // A single step must both take over the new position and wake the body: gravity has already
  // pulled it below y = 4 by the end.
  Steps(1);
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_NEAR(body->position().x, 3.0f, 1e-5f);
  EXPECT_LT(body->position().y, 4.0f);
  body->SetPosition({-3.0f, 4.0f, 0.0f});
  // No step in between: setting the body's position writes the Transform at once.
  EXPECT_EQ(box->transform().position(), Vector3(-3.0f, 4.0f, 0.0f));
  Steps(150);
  ExpectNear(box->transform().position(), {-3.0f, 0.5f, 0.0f}, 0.02f);
}

// The body sits on the parent, which has no collider. The child's sphere is its only shape, so the
// centre of mass lies at the child's offset of 2 along x and not at the parent's origin.
TEST_F(RigidbodyTest, CollidersOnChildObjectsMoveWithTheBodyAndSetItsCentreOfMass) {
  SceneObject* cart = SceneObject::Create("cart");
  cart->transform().SetPosition({0.0f, 5.0f, 0.0f});
  Rigidbody* body = cart->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  SceneObject* wheel = SceneObject::Create("wheel");
  wheel->transform().SetParent(&cart->transform(), false);
  wheel->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  auto* sphere = wheel->AddComponent<SphereCollider>();
  EXPECT_EQ(sphere->attachedRigidbody(), body);
  ExpectNear(body->centerOfMass(), {2.0f, 0.0f, 0.0f}, 1e-5f);

  body->SetVelocity({0.0f, 0.0f, 1.0f});
  Steps(50);
  ExpectNear(cart->transform().position(), {0.0f, 5.0f, 1.0f}, 1e-4f);
  Bounds b = sphere->bounds();
  // Parent at (0, 5, 1) plus the child's offset (2, 0, 0); the default sphere is 1 unit across.
  ExpectNear(b.center, {2.0f, 5.0f, 1.0f}, 1e-4f);
  ExpectNear(b.size(), {1.0f, 1.0f, 1.0f}, 1e-4f);

  // Without the body the collider is static again.
  Destroy(body);
  Steps(1);
  EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, MeshCollidersCollideAsTrianglesOrAsTheirHull) {
  auto ground = std::make_shared<Mesh>("floor");
  ground->SetVertices({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}});
  // The first two triangles form the floor. The third uses index 9 where there are only four
  // vertices, so it has to be left out with a warning while the others still collide.
  ground->SetTriangles({0, 2, 1, 0, 3, 2, 0, 1, 9});
  auto* floor = SceneObject::Create("floor")->AddComponent<MeshCollider>();
  floor->SetSharedMesh(ground);
  // Assigning the mesh does not warn yet; the single warning is counted after the simulation has
  // run.
  EXPECT_EQ(log().CountContaining(LogType::Warning, "mesh 'floor'"), 0u);

  auto pyramid = std::make_shared<Mesh>("pyramid");
  // Vertices without triangles are enough here, since the convex hull is made from the points. The
  // base lies at local y = 0, so the rock rests with its Transform at ground height.
  pyramid->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}});
  SceneObject* rock = SceneObject::Create("rock");
  rock->transform().SetPosition({0.0f, 2.0f, 0.0f});
  auto* hull = rock->AddComponent<MeshCollider>();
  hull->SetSharedMesh(pyramid);
  hull->SetConvex(true);
  rock->AddComponent<Rigidbody>();

  Steps(100);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "mesh 'floor'"), 1u);
  EXPECT_NEAR(rock->transform().position().y, 0.0f, 0.03f);
  RaycastHit hit;
  // Cast 3 units to the side on both axes, clear of the rock, so the ray meets the floor 5 units
  // down.
  ASSERT_TRUE(Physics::Raycast({3.0f, 5.0f, 3.0f}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, floor);
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
  ExpectNear(hit.normal, Vector3::up(), 1e-4f);
}

TEST_F(RigidbodyTest, CopiedColliderTakesTheSourceSettings) {
  BoxCollider* source = MakeBox("source", Vector3::zero(), {4.0f, 1.0f, 1.0f});
  SceneObject* target = SceneObject::Create("target");
  target->transform().SetPosition({0.0f, 0.0f, 10.0f});
  // The copy takes the box size but stays at its new object's position, and the source must be
  // left unchanged.
  auto* copy = target->CopyComponent(*source);
  ExpectNear(copy->bounds().center, {0.0f, 0.0f, 10.0f}, 1e-5f);
  ExpectNear(copy->bounds().size(), {4.0f, 1.0f, 1.0f}, 1e-4f);
  ExpectNear(source->bounds().center, Vector3::zero(), 1e-5f);
}

}  // namespace
