/*
 * Tests the steering base on a bare body: the level timer opens and closes movement, and Rotate
 * turns the object at a bounded rate. The timer is shared by all vortels and told through notices,
 * so tests start it, run it out and check what the steering made of it.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Quaternion.h"
#include "VortelFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Adds nothing, so whatever the tests see comes from the base class.
class TestSteering final : public Game::VortelController {
  ENGINE_COMPONENT("Test.TestSteering")
};

class VortelControllerTest : public TestSupport::VortelTest {
 protected:
  TestSteering* Steering(Engine::Rigidbody** body = nullptr) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Steered");
    // Gravity is off so that it cannot add to the velocities a test sets or checks.
    auto* rb = o->AddComponent<Engine::Rigidbody>();
    rb->SetUseGravity(false);
    if (body) *body = rb;
    return o->AddComponent<TestSteering>();
  }
  // Time up: a one-second countdown ticked down, as the match's timer owner ticks it.
  void RunOutTheTimer() {
    Timer& timer = Game::TimersManager::levelTimer();
    // 61 frames at 1/60 s come to just over a second, past the countdown; Update() then has to
    // notice it.
    Step(61);
    timer.Update();
    ASSERT_FALSE(timer.IsActive());
  }
};

TEST_F(VortelControllerTest, MovingIsAllowedFromTheTimersStartToItsEndWhichStopsTheBody) {
  Engine::Rigidbody* body = nullptr;
  TestSteering* steering = Steering(&body);
  EXPECT_FALSE(steering->canMove());
  Game::TimersManager::levelTimer().StartTimer(1);
  EXPECT_TRUE(steering->canMove());
  Step();
  body->SetVelocity({3, 0, 1});
  body->SetAngularVelocity({0, 2, 0});
  RunOutTheTimer();
  EXPECT_FALSE(steering->canMove());
  EXPECT_EQ(body->velocity(), Vector3::zero());
  EXPECT_EQ(body->angularVelocity(), Vector3::zero());
}

TEST_F(VortelControllerTest, AVortelEnabledWhileTheTimerRunsMovesAtOnce) {
  Game::TimersManager::levelTimer().StartTimer(240);
  Engine::SceneObject* o = Engine::SceneObject::Create("Late");
  o->SetActive(false);
  auto* steering = o->AddComponent<TestSteering>();
  // The start notice went out before this object woke, so on enabling it must look at the timer
  // itself.
  EXPECT_FALSE(steering->canMove());
  o->SetActive(true);
  EXPECT_TRUE(steering->canMove());
}

TEST_F(VortelControllerTest, ADestroyedSteeringNoLongerHearsTheTimer) {
  TestSteering* steering = Steering();
  Engine::Destroy(&steering->sceneObject());
  Step();
  // Under the sanitizers a handler left behind would reach the freed steering here.
  Game::TimersManager::levelTimer().StartTimer(1);
  RunOutTheTimer();
}

// At 720 degrees a second a frame turns 12 degrees: five frames give 60, and ten stop at 90 rather
// than run on to 120.
TEST_F(VortelControllerTest, RotateTurnsTowardTheDirectionAtABoundedRateOutsideTheDeadZone) {
  struct Case {
    Vector2 dir;
    int frames;
    float yaw;  // degrees after the frames at 1/60 s
  };
  const Case cases[] = {
      {{0.1f, 0}, 10, 0},      // inside the dead zone
      {{0.11f, 0}, 1, 12},     // just outside: 720 degrees a second
      {{1, 0}, 5, 60},         //
      {{1, 0}, 10, 90},        // held at the target
      {{0, -1}, 15, 180},      //
      {{-1, 0}, 3, 360 - 36},  // the shorter way round
      {{0, 1}, 3, 0},          // already there
  };
  for (const Case& c : cases) {
    TestSteering* steering = Steering();
    for (int i = 0; i < c.frames; ++i) {
      // The step comes first, so that Rotate has a frame time to work with.
      Step();
      steering->Rotate(c.dir);
    }
    const Vector3 euler = steering->transform().rotation().eulerAngles();
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    // Both sides are brought into 0 to 360, so a yaw of -36 and one of 324 count as equal.
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), std::fmod(c.yaw + 360.0f, 360.0f), 0.01f)
        << c.dir.x << "," << c.dir.y << " x" << c.frames;
  }
}

}  // namespace
