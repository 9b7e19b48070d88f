/*
 * Covers layer names, the layer collision matrix and the physics settings, including how a change
 * reaches a world that is already running. Refused values are recognised by two signs: an error in
 * the log and the earlier value still in place. Names and settings are reached through static
 * functions, so the last test checks that a new Runtime does not inherit them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

using namespace Engine;

namespace {

class LayersTest : public TestSupport::PhysicsTest {};

TEST_F(LayersTest, NameTableHasTheBuiltInsAndTakesTheGameNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Vortel"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // Layers run from 0 to 31, so 32 is the first number past the end.
  EXPECT_EQ(LayerMask::LayerToName(32), "");

  LayerMask::SetLayerName(8, "Vortel");
  LayerMask::SetLayerName(31, "Props");
  EXPECT_EQ(LayerMask::NameToLayer("Vortel"), 8);
  EXPECT_EQ(LayerMask::LayerToName(31), "Props");
  // The unknown name adds no bit. Layer 31 is the sign bit of an int, so the expected mask is
  // built unsigned and then cast.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Vortel", "Props", "Nothing"}), static_cast<int>(1u | 1u << 8 | 1u << 31));
  LayerMask::SetLayerName(8, "");
  EXPECT_EQ(LayerMask::NameToLayer("Vortel"), -1);

  // Built-in layer 0 keeps its name and layer 32 does not exist; these are the two errors counted
  // below.
  LayerMask::SetLayerName(0, "Ground");
  LayerMask::SetLayerName(32, "Beyond");
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  EXPECT_EQ(log().Count(LogType::Error), 2u);
}

TEST_F(LayersTest, CollisionMatrixIsSymmetricAndChecksItsLayers) {
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  Physics::IgnoreLayerCollision(9, 8, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  // Layer 32 here and layer -1 in the next call log one error each.
  Physics::IgnoreLayerCollision(8, 32);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 0));
  EXPECT_EQ(log().Count(LogType::Error), 2u);
}

TEST_F(LayersTest, MatrixChangeSeparatesSleepingBodiesFromTheNextStep) {
  MakeGround();
  BoxCollider* box = MakeBox("box", {0.0f, 0.5f, 0.0f}, Vector3::one(), 9);
  Rigidbody* body = AddBody(box);
  // Three seconds are enough for the box to come to rest and fall asleep, which the test needs as
  // its starting point.
  Steps(150);
  ASSERT_TRUE(body->IsSleeping());
  Physics::IgnoreLayerCollision(9, 0);
  // In 0.6 s of free fall the box drops about 1.77, from y = 0.5 to about -1.27. A body left
  // asleep would not move at all.
  Steps(30);
  EXPECT_LT(box->transform().position().y, -1.0f);
}

TEST_F(LayersTest, QualitySettingsReachTheWorldAndTheSettersCheckTheirValues) {
  EXPECT_EQ(Physics::defaultSolverIterations(), 6);
  EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.005f);
  EXPECT_FLOAT_EQ(Physics::defaultContactOffset(), 0.01f);
  EXPECT_FALSE(Physics::autoSyncTransforms());
  EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -9.81f, 0.0f));

  // A unit cube as a convex hull: Bullet grows hulls (and their boxes) with the contact offset.
  auto cube = std::make_shared<Mesh>("cube");
  std::vector<Vector3> corners;
  // Each of the low three bits of i picks the sign of one axis: i = 5 gives (0.5, -0.5, 0.5).
  for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  cube->SetVertices(corners);
  auto* hull = SceneObject::Create("hull")->AddComponent<MeshCollider>();
  hull->SetConvex(true);
  hull->SetSharedMesh(cube);
  float before = hull->bounds().size().x;

  QualitySettings::physics().defaultSolverIterations = 12;
  QualitySettings::physics().defaultContactOffset = 0.05f;
  QualitySettings::physics().sleepThreshold = 0.02f;
  // Values written straight into the settings are in force in the world after a step.
  Steps(1);
  EXPECT_EQ(PhysicsWorld::Current().bullet().solverIterations(), 12);
  // The offset grows by 0.04 on each of two sides, so the bounds widen by at least 0.08.
  EXPECT_GE(hull->bounds().size().x - before, 2 * (0.05f - 0.01f) - 1e-4f);
  EXPECT_FLOAT_EQ(SceneObject::Create("body")->AddComponent<Rigidbody>()->sleepThreshold(), 0.02f);

  Physics::SetDefaultSolverIterations(8);
  // Zero iterations and the two negative values below are refused with one error each, so 8, 0.05
  // and 0.02 remain.
  Physics::SetDefaultSolverIterations(0);
  Physics::SetDefaultContactOffset(-1.0f);
  Physics::SetSleepThreshold(-1.0f);
  EXPECT_EQ(log().Count(LogType::Error), 3u);
  EXPECT_EQ(QualitySettings::physics().defaultSolverIterations, 8);
  EXPECT_FLOAT_EQ(Physics::defaultContactOffset(), 0.05f);
  EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.02f);
}

TEST(PhysicsSettingsTest, FreshRuntimeForgetsTheLastOnesSettings) {
  {
    // The inner scope ends this Runtime before the next one starts.
    Runtime runtime;
    LayerMask::SetLayerName(8, "Vortel");
    Physics::IgnoreLayerCollision(8, 0);
  }
  Runtime runtime;
  EXPECT_EQ(LayerMask::NameToLayer("Vortel"), -1);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
}

}  // namespace
