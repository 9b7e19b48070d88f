/*
 * Drags a finger over a joystick and checks the direction it reports and where its handle goes.
 * SetUp builds the pad afresh for each test; a script then queues touches and each Step plays one.
 * The direction is the finger's offset from the pad's centre divided by the pad's half size of
 * 100, and is cut to length one.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"

using namespace Engine;

namespace {

class JoystickTest : public TestSupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Canvas* canvas = MakeCanvas();
    // A 200 x 200 pad centred at (540, 960) with a handle.
    RectTransform* pad = MakeRect(*canvas, "pad", {0, 0}, {200, 200});
    pad->sceneObject().AddComponent<Image>();
    joystick = pad->sceneObject().AddComponent<Joystick>();
    handle = MakeRect(*pad, "handle", {0, 0}, {50, 50});
    // The handle lies on top of the pad and must let the press through to it.
    handle->sceneObject().AddComponent<Image>()->SetRaycastTarget(false);
    joystick->SetHandle(handle);
  }

  void ExpectDirection(Vector2 expected) {
    EXPECT_NEAR(joystick->Direction().x, expected.x, 1e-4f);
    EXPECT_NEAR(joystick->Direction().y, expected.y, 1e-4f);
  }

  Joystick* joystick = nullptr;
  RectTransform* handle = nullptr;
};

TEST_F(JoystickTest, DirectionFollowsTheDragAndIsClampedToLengthOne) {
  Script().Press({540, 960}).MoveTo({545, 960}).MoveTo({590, 1010}).MoveTo({840, 1360}).MoveTo({490, 960});
  Step();
  ExpectDirection({0, 0});
  Step();  // a small move counts at once, with no drag threshold
  // 5 pixels of 100 give 0.05.
  ExpectDirection({0.05f, 0});
  Step();
  ExpectDirection({0.5f, 0.5f});
  EXPECT_EQ(handle->anchoredPosition(), Vector2(50, 50));
  // Far outside the pad: the same way, at full length.
  Step();
  // The offset is (300, 400), of length 500, so it is scaled down to (0.6, 0.8).
  ExpectDirection({0.6f, 0.8f});
  EXPECT_NEAR(joystick->Direction().magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(handle->anchoredPosition().x, 60.0f, 1e-3f);
  Step();
  // Measured from the centre again, (490 - 540) / 100, with nothing left over from the clamping.
  ExpectDirection({-0.5f, 0});
  EXPECT_TRUE(joystick->isPressed());

  Script().Release();
  Step();
  ExpectDirection({0, 0});
  EXPECT_EQ(handle->anchoredPosition(), Vector2(0, 0));
  EXPECT_FALSE(joystick->isPressed());
}

TEST_F(JoystickTest, DeadZoneAndDisablingRecentre) {
  joystick->SetDeadZone(0.2f);
  joystick->SetHandleRange(0.5f);
  Script().Press({550, 960}).MoveTo({740, 960});
  Step();
  // 10 pixels give 0.1, which is inside the dead zone of 0.2.
  ExpectDirection({0, 0});
  Step();
  ExpectDirection({1, 0});
  // At full deflection a range of 0.5 lets the handle travel half of 100.
  EXPECT_EQ(handle->anchoredPosition(), Vector2(50, 0));
  joystick->SetEnabled(false);
  // The finger is still down; disabling recentres at once, without a frame.
  ExpectDirection({0, 0});
}

}  // namespace
