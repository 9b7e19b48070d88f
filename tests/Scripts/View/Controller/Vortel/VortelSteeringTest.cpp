/*
 * Drives a vortel with a scripted finger or keyboard axis and compares its position and heading
 * after a known number of frames with hand-worked values. The fixture puts a joystick on a canvas,
 * hands it to a fresh VortelManager and sets the level to playing. The joystick tests then build a
 * player, hold the stick for one frame and read the transform. Expected distances are a rate times
 * the vortel's speed times the frame time. The tables reuse one scene, so a case releases the
 * finger and discards its vortel before the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/View/Controller/Vortel/VortelJoystickController.h"
#include "Scripts/View/Controller/Vortel/VortelKeyboardController.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/VortelManager.h"
#include "VortelFixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// The joystick's square: 200 pixels across, at the screen's centre.
constexpr float kHalf = 100.0f;

class VortelSteeringTest : public TestSupport::VortelTest {
 protected:
  void SetUp() override {
    VortelTest::SetUp();
    // Both managers outlive a single test, so they are reset before the joystick and the level
    // state are written. Resetting afterwards would throw those settings away.
    Game::VortelManager::ResetInstance();
    Game::LevelManager::ResetInstance();
    Engine::Canvas* canvas = MakeCanvas();
    Engine::RectTransform* area = MakeRect(*canvas, "Stick", {0, 0}, {2 * kHalf, 2 * kHalf});
    area->sceneObject().AddComponent<Engine::Image>();
    stick = area->sceneObject().AddComponent<Engine::Joystick>();
    centre = CentreOf(*area);
    Game::VortelManager::I()->joystick = stick;
    Game::LevelManager::I()->SetLevelState(Game::ELevelState::PLAYING);
  }

  // The player's vortel with its joystick steering, released to move, facing `yaw` degrees.
  Game::VortelJoystickController* Player(float yaw = 0.0f) {
    TestSupport::VortelParts p = MakeVortel(true);
    p.vortel->SetLevel(1, false, 0.0f);
    p.vortel->transform().SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    auto* steering = p.vortel->sceneObject().AddComponent<Game::VortelJoystickController>();
    steering->SetCanMove(true);
    return steering;
  }

  // An invisible wall whose near face is at `near` on the x axis (or z), `across` wide.
  static void Wall(float near, bool alongX, float across = 20.0f) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Wall");
    o->SetLayer(Game::Layers::INVISIBLE_WALL);
    auto* box = o->AddComponent<Engine::BoxCollider>();
    box->SetSize(alongX ? Vector3{0.2f, 4, across} : Vector3{across, 4, 0.2f});
    // The box is 0.2 thick and its position is its middle, so the centre goes 0.1 beyond the
    // wanted face. A wall at 5 is centred on 5.1 and spans 5.0 to 5.2.
    o->transform().SetPosition(alongX ? Vector3{near + 0.1f, 0, 0} : Vector3{0, 0, near + 0.1f});
  }

  // Presses the stick's centre (a frame without motion), then holds the finger at `dir` x the
  // half-size from it for one frame: a press on the square's very edge would miss it.
  void Hold(Vector2 dir) {
    Script().Press(centre);
    Step();
    Script().MoveTo(centre + dir * kHalf);
    Step();
  }

  // Heading in degrees from the z axis toward the x axis, between -180 and 180. Facing (1, 0, 0)
  // gives atan2(1, 0), which is 90, and facing (-1, 0, 0) gives -90.
  static float Yaw(const Engine::Transform& t) {
    Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }

  Engine::Joystick* stick = nullptr;
  Vector2 centre;
};

TEST_F(VortelSteeringTest, TheStickMovesAtTwelveAndAHalfTimesItsDeflectionTimesTheSpeed) {
  struct Case {
    const char* name;
    Vector2 dir;
    // Units per second, per unit of the vortel's speed.
    Vector3 rate;
    bool turns;
  };
  // Full up does not turn because the vortel already faces along z at yaw 0. Full right differs
  // from its heading by 90 degrees, and the 0.1 deflection points the same way but is too small to
  // turn it.
  const Case cases[] = {
      {"a deflection of 0.1 moves without turning", {0.1f, 0}, {1.25f, 0, 0}, false},
      {"full right", {1, 0}, {12.5f, 0, 0}, true},
      {"full up", {0, 1}, {0, 0, 12.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::VortelJoystickController* steering = Player();
    const float speed = steering->vortel()->GetSpeed();
    Hold(c.dir);
    EXPECT_EQ(stick->Direction(), c.dir);
    Vector3 moved = steering->transform().position();
    // Hold runs two frames, but the first has the finger on the centre and adds no motion. The
    // distance is therefore that of one frame, for full right 12.5 times the speed times the frame
    // time.
    EXPECT_EQ(moved, c.rate * (speed * Engine::Time::deltaTime()));
    EXPECT_EQ(Yaw(steering->transform()) != 0.0f, c.turns);
    EXPECT_GT(steering->moveSpeed(), 0.0f);
    Script().Release();
    Discard({steering});
  }
}

TEST_F(VortelSteeringTest, TheVortelTurnsTowardTheStickAtMost720DegreesASecond) {
  struct Case {
    Vector2 dir;
    float start;
    float target;
  };
  const Case cases[] = {{{1, 0}, 0.0f, 90.0f}, {{0, 1}, 90.0f, 0.0f}, {{-1, 0}, 0.0f, -90.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Game::VortelJoystickController* steering = Player(c.start);
    Hold(c.dir);
    const float step = 720.0f * Engine::Time::deltaTime();
    // One frame of turning at 60 frames a second is 720 / 60 = 12 degrees. The start is subtracted
    // and the sign dropped, so left and right turns share one check.
    EXPECT_NEAR(std::abs(Yaw(steering->transform()) - c.start), step, 0.01f);
    // A quarter turn needs 7.5 such steps, so twenty more frames are ample. The vortel must also
    // stop at the target, since 21 unchecked steps would carry it through 252 degrees.
    Step(20);
    EXPECT_NEAR(Yaw(steering->transform()), c.target, 0.01f);
    Script().Release();
    Discard({steering});
  }
}

TEST_F(VortelSteeringTest, InvisibleWallsBendAndShortenTheMotion) {
  struct Case {
    const char* name;
    std::vector<float> walls;  // near faces along the motion (x), or ahead (z) when `ahead`
    bool ahead;
    float yaw;
    Vector2 dir;
    // The frame's motion vector before time and speed.
    Vector3 motion;
  };
  // Wall distances are compared with the motion before time and speed are applied, whose length at
  // full deflection is 12.5. A wall at 5 leaves 5 - 0.1 = 4.9, and one at 13 lies out of reach. In
  // the sliding case (0.6, 0.8) gives (7.5, 10), and the wall ahead removes the 10 along z.
  const Case cases[] = {
      {"a wall ahead takes the share into it: the vortel slides", {0.5f}, true, 0.0f, {0.6f, 0.8f}, {7.5f, 0, 0}},
      {"pushing straight into a wall ahead stands still", {0.5f}, true, 0.0f, {0, 1}, {0, 0, 0}},
      {"a wall 5 away on the way shortens the motion to 4.9", {5.0f}, false, 180.0f, {1, 0}, {4.9f, 0, 0}},
      {"a wall 0.1 away stops it", {0.1f}, false, 180.0f, {1, 0}, {0, 0, 0}},
      {"of two walls on the way the nearer counts", {6.0f, 3.0f}, false, 180.0f, {1, 0}, {2.9f, 0, 0}},
      {"a wall farther than the motion changes nothing", {13.0f}, false, 180.0f, {1, 0}, {12.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Walls on the way are narrow, so the forward ray of a vortel facing away misses them.
    for (float near : c.walls) Wall(near, !c.ahead, c.ahead ? 20.0f : 0.4f);
    Step();
    Game::VortelJoystickController* steering = Player(c.yaw);
    const float speed = steering->vortel()->GetSpeed();
    Hold(c.dir);
    Vector3 moved = steering->transform().position();
    Vector3 expected = c.motion * (speed * Engine::Time::deltaTime());
    EXPECT_NEAR(moved.x, expected.x, 1e-4f);
    EXPECT_NEAR(moved.z, expected.z, 1e-4f);
    Script().Release();
    Step();
    // Walls left standing would shorten the motion of later cases. The name check spares box
    // colliders that belong to other objects.
    for (Engine::BoxCollider* wall : Engine::Scene::FindObjectsOfType<Engine::BoxCollider>())
      if (wall->sceneObject().name() == "Wall") Engine::Destroy(&wall->sceneObject());
    Discard({steering});
  }
}

TEST_F(VortelSteeringTest, NothingMovesOutsidePlayOrWithoutLeaveToMove) {
  struct Case {
    const char* name;
    Game::ELevelState state;
    bool canMove;
  };
  const Case cases[] = {
      {"time up", Game::ELevelState::TIME_UP, false},
      {"playing but not released", Game::ELevelState::PLAYING, false},
      {"won", Game::ELevelState::WIN, true},
      {"eaten", Game::ELevelState::EATEN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::VortelJoystickController* steering = Player();
    // Passing through PLAYING first makes the case independent of the state the one before it left
    // behind.
    Game::LevelManager::I()->SetLevelState(Game::ELevelState::PLAYING);
    Game::LevelManager::I()->SetLevelState(c.state);
    // Player has already given leave to move, so the case's own value is written last, after the
    // state changes.
    steering->SetCanMove(c.canMove);
    Hold({1, 0});
    Step(5);
    EXPECT_EQ(steering->transform().position(), Vector3::zero());
    EXPECT_EQ(Yaw(steering->transform()), 0.0f);
    Script().Release();
    Discard({steering});
  }
}

// The keyboard steering obeys neither the level state nor the leave to move, so both values of the
// flag give the same result with the state at NONE.
TEST_F(VortelSteeringTest, TheKeyboardSteeringMovesWhateverTheMatchSays) {
  for (bool canMove : {false, true}) {
    SCOPED_TRACE(canMove);
    Game::LevelManager::I()->SetLevelState(Game::ELevelState::NONE);
    TestSupport::VortelParts p = MakeVortel(true);
    auto* keys = p.vortel->sceneObject().AddComponent<Game::VortelKeyboardController>();
    keys->SetCanMove(canMove);
    Script().SetAxis("Horizontal", 1.0f);
    Step();
    // No speed factor appears here, unlike in the joystick's expectation: a full axis moves 12.5
    // units a second.
    EXPECT_EQ(keys->transform().position(), Vector3(12.5f * Engine::Time::deltaTime(), 0, 0));
    // The heading reaches 90 degrees within the single frame, where the joystick steering would
    // have turned by 12.
    EXPECT_NEAR(Yaw(keys->transform()), 90.0f, 0.01f);
    Script().SetAxis("Horizontal", 0.0f);
    Step();
    EXPECT_EQ(keys->transform().position(), Vector3(12.5f * Engine::Time::deltaTime(), 0, 0)) << "still at rest";
    Discard({keys});
  }
}

}  // namespace
