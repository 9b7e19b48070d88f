/*
 * Builds one scripted scene twice, each time in a fresh Runtime with the same seed, and requires
 * all final poses to match bit for bit. The generator supplies both the starting rotations and the
 * pushes during the run, so the order of its calls is part of the scene: adding or moving one
 * changes the values that follow. The Runtime is made before any object and lives until the poses
 * have been read.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/Rigidbody.h"

using namespace Engine;

namespace {

// Pushes its body around every fixed step, from the seeded generator.
class Shaker : public Behaviour {
  ENGINE_COMPONENT("Test.Shaker")
 public:
  void FixedUpdate() override {
    // Pushes on about one step in ten, and draws the direction only then, so the number of draws
    // depends on earlier results.
    if (Random::Range(0, 10) == 0) GetComponent<Rigidbody>()->AddForce(Random::insideUnitSphere() * 200.0f);
  }
};

// A pile of boxes, spheres and capsules dropped on the ground, shaken, swept by a kinematic
// paddle with a trigger; returns the bits of every pose after 600 steps.
std::vector<std::uint32_t> RunScene() {
  Runtime runtime({.seed = 7});
  SceneObject* ground = SceneObject::Create("ground");
  ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<BoxCollider>()->SetSize({30.0f, 1.0f, 30.0f});

  std::vector<Transform*> moving;
  for (int i = 0; i < 40; ++i) {
    SceneObject* o = SceneObject::Create("prop");
    // Five columns and eight rows; i = 7 is column 2, row 1, at x = -0.2, y = 2.1, z = 0.3.
    o->transform().SetPosition({static_cast<float>(i % 5) * 0.9f - 2.0f, 1.0f + static_cast<float>(i / 5) * 1.1f,
                                static_cast<float>(i % 3) * 0.3f});
    o->transform().SetRotation(Random::rotation());
    if (i % 3 == 0)
      o->AddComponent<BoxCollider>()->SetSize({0.8f, 0.5f, 0.6f});
    else if (i % 3 == 1)
      o->AddComponent<SphereCollider>()->SetRadius(0.35f);
    else
      o->AddComponent<CapsuleCollider>()->SetHeight(1.0f);
    o->AddComponent<Rigidbody>()->SetMass(1.0f + static_cast<float>(i % 4));
    if (i % 7 == 0) o->AddComponent<Shaker>();
    moving.push_back(&o->transform());
  }
  SceneObject* paddle = SceneObject::Create("paddle");
  paddle->AddComponent<BoxCollider>()->SetSize({0.5f, 1.0f, 6.0f});
  auto* zone = paddle->AddComponent<SphereCollider>();
  zone->SetIsTrigger(true);
  zone->SetRadius(2.0f);
  auto* body = paddle->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  moving.push_back(&paddle->transform());

  for (int step = 0; step < 600; ++step) {
    float t = static_cast<float>(step) * 0.02f;
    // Set before the frame so that its fixed step moves the paddle, which swings between x = -4
    // and 4.
    body->MovePosition({std::sin(t) * 4.0f, 0.5f, 0.0f});
    runtime.Frame(0.02f);
  }
  std::vector<std::uint32_t> bits;
  for (Transform* t : moving) {
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // Bits are stricter than float equality, which treats 0 and -0 as the same and NaN as unequal
    // to itself.
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) bits.push_back(std::bit_cast<std::uint32_t>(f));
  }
  return bits;
}

TEST(PhysicsDeterminismTest, SameScriptedSceneGivesBitIdenticalPosesAfter600Steps) {
  LogCapture log;
  std::vector<std::uint32_t> first = RunScene();
  std::vector<std::uint32_t> second = RunScene();
  EXPECT_EQ(first, second);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
