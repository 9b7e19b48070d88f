#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Input.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class InputTest : public TestSupport::EngineTest {};

// What Update saw of a key in each frame.
class KeyWatcher : public Behaviour {
  ENGINE_COMPONENT("Test.KeyWatcher")
 public:
  struct Seen {
    bool down, held, up;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  void Update() override {
    seen.push_back({Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape)});
  }
};

using Seen = KeyWatcher::Seen;

TEST_F(InputTest, KeyDownHoldsForOneFrameOnly) {
  auto* watcher = SceneObject::Create("watcher")->AddComponent<KeyWatcher>();
  Input::Script().PressKey(KeyCode::Escape).Wait().HoldKey(KeyCode::Escape).Wait(2).ReleaseKey(KeyCode::Escape);
  Step(7);
  EXPECT_EQ(watcher->seen, (std::vector<Seen>{{true, true, false},
                                              {false, false, true},
                                              {false, false, false},
                                              {true, true, false},
                                              {false, true, false},
                                              {false, true, false},
                                              {false, false, true}}));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheMouseFollowsTheFirstFinger) {
  Input::Script().Drag({100, 100}, {100, 160}, 2).Wait();
  struct Frame {
    int count;
    TouchPhase phase;
    Vector2 position, delta;
    bool mouseDown, mouseHeld, mouseUp;
  };
  const std::vector<Frame> expected{
      {1, TouchPhase::Began, {100, 100}, {0, 0}, true, true, false},
      {1, TouchPhase::Moved, {100, 130}, {0, 30}, false, true, false},
      {1, TouchPhase::Moved, {100, 160}, {0, 30}, false, true, false},
      {1, TouchPhase::Ended, {100, 160}, {0, 0}, false, false, true},
      {0, TouchPhase::Ended, {}, {}, false, false, false},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    Step();
    const Frame& f = expected[i];
    ASSERT_EQ(Input::touchCount(), f.count);
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.mouseDown);
    EXPECT_EQ(Input::GetMouseButton(0), f.mouseHeld);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.mouseUp);
    if (f.count == 0) continue;
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, f.phase);
    EXPECT_EQ(t.position, f.position);
    EXPECT_EQ(t.deltaPosition, f.delta);
  }
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 160, 0));
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, FingersStayDownAcrossIdleFramesAndCombine) {
  Input::Script().Press({10, 10}, 0).Press({50, 50}, 1);
  Step(4);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Input::Script().Release(0).Cancel(1);
  Step(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButton(0));  // the second finger is still down
  Step(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::Script().idle());
}

TEST_F(InputTest, AxesComeFromKeysAndTheScript) {
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  Input::Script().HoldKey(KeyCode::LeftArrow).HoldKey(KeyCode::W);
  Step(2);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  Input::Script().SetAxis("Vertical", -0.25f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.75f);
  Input::Script().SetAxis("Horizontal", -1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);  // clamped
  Input::Script().SetAxis("Throttle", 3.0f);
  EXPECT_EQ(Input::GetAxis("Throttle"), 1.0f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(log().CountContaining(LogType::Error, "Input Axis Jump is not setup."), 1u);
}

}  // namespace
