#include <gtest/gtest.h>

#include "PhysicsFixture.h"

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
  EXPECT_EQ(LayerMask::LayerToName(32), "");

  LayerMask::SetLayerName(8, "Vortel");
  LayerMask::SetLayerName(31, "Props");
  EXPECT_EQ(LayerMask::NameToLayer("Vortel"), 8);
  EXPECT_EQ(LayerMask::LayerToName(31), "Props");
  EXPECT_EQ(LayerMask::GetMask({"Default", "Vortel", "Props", "Nothing"}), static_cast<int>(1u | 1u << 8 | 1u << 31));
  LayerMask::SetLayerName(8, "");
  EXPECT_EQ(LayerMask::NameToLayer("Vortel"), -1);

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
  Physics::IgnoreLayerCollision(8, 32);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 0));
  EXPECT_EQ(log().Count(LogType::Error), 2u);
}

TEST_F(LayersTest, MatrixChangeSeparatesSleepingBodiesFromTheNextStep) {
  MakeGround();
  BoxCollider* box = MakeBox("box", {0.0f, 0.5f, 0.0f}, Vector3::one(), 9);
  Rigidbody* body = AddBody(box);
  Steps(150);
  ASSERT_TRUE(body->IsSleeping());
  Physics::IgnoreLayerCollision(9, 0);
  Steps(30);
  EXPECT_LT(box->transform().position().y, -1.0f);
}

TEST_F(LayersTest, SettingsStartAtTheDefaultsAndRefuseBadValues) {
  EXPECT_EQ(Physics::defaultSolverIterations(), 6);
  EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.005f);
  EXPECT_FLOAT_EQ(Physics::defaultContactOffset(), 0.01f);
  EXPECT_FALSE(Physics::autoSyncTransforms());
  EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -9.81f, 0.0f));

  Physics::SetDefaultSolverIterations(12);
  Physics::SetSleepThreshold(0.02f);
  Physics::SetDefaultContactOffset(0.02f);
  Physics::SetDefaultSolverIterations(0);
  Physics::SetDefaultContactOffset(-1.0f);
  EXPECT_EQ(log().Count(LogType::Error), 2u);
  EXPECT_EQ(Physics::defaultSolverIterations(), 12);
  EXPECT_FLOAT_EQ(Physics::defaultContactOffset(), 0.02f);
  EXPECT_FLOAT_EQ(SceneObject::Create("body")->AddComponent<Rigidbody>()->sleepThreshold(), 0.02f);
}

TEST(PhysicsSettingsTest, FreshRuntimeForgetsTheLastOnesSettings) {
  {
    Runtime runtime;
    LayerMask::SetLayerName(8, "Vortel");
    Physics::IgnoreLayerCollision(8, 0);
  }
  Runtime runtime;
  EXPECT_EQ(LayerMask::NameToLayer("Vortel"), -1);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
}

}  // namespace
