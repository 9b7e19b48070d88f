/*
 * Tests two camera helpers against simulated screen sizes and positions. One narrows the camera's
 * viewport to hold a target aspect ratio, and is checked after a frame step for each screen size.
 * The other wraps the main camera, remembers its starting position for shakes, and projects world
 * points that lie behind it. Its singleton is reset before each test, so the camera must be
 * created before MainCamera::I() is called.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Camera/KeepAspectRatio.h"
#include "UtilityFramework/Camera/MainCamera.h"

using namespace Engine;

namespace {

class CameraHelpersTest : public TestSupport::EngineTest {
 protected:
  CameraHelpersTest() { MainCamera::ResetInstance(); }
  // The tag is what lets the helper find this camera. Tag and position are set before the
  // component is added, so the position remembered later is the one passed in.
  static Camera* MakeMainCamera(Vector3 position) {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(position);
    return o->AddComponent<Camera>();
  }
};

TEST_F(CameraHelpersTest, AspectRatioViewports) {
  struct Case {
    int width, height;
    Rect expected;
  };
  // On the portrait screen the aspect is 1080 / 1920 = 0.5625. Divided by a target of about 1.778
  // this gives 0.316 of the height, with a bar of about 0.342 above and below.
  const float x = (1080.0f / 1920.0f) / KeepAspectRatio::kTargetAspect;
  const Case cases[] = {
      {1920, 1080, {0.0f, 0.0f, 1.0f, 1.0f}},  // bars of a fraction of a pixel
      {2400, 1080, {0.1f, 0.0f, 0.8f, 1.0f}},  // pillar bars, each a tenth of the width
      {1080, 1920, {0.0f, (1.0f - x) / 2.0f, 1.0f, x}},
  };
  SceneObject* o = SceneObject::Create("Cam");
  Camera* cam = o->AddComponent<Camera>();
  o->AddComponent<KeepAspectRatio>();
  for (const Case& c : cases) {
    Screen::state().width = c.width;
    Screen::state().height = c.height;
    Step();
    const Rect r = cam->rect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.width << "x" << c.height;
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.width << "x" << c.height;
    EXPECT_NEAR(r.width, c.expected.width, 1e-5f) << c.width << "x" << c.height;
    EXPECT_NEAR(r.height, c.expected.height, 1e-5f) << c.width << "x" << c.height;
  }
  EXPECT_NEAR(x, 0.316f, 1e-3f);
  EXPECT_LT(cam->rect().height * 1920.0f, 1920.0f);

  // A height of 0 would make the aspect a division by zero, so the helper has to leave the
  // viewport of the last case in place.
  Screen::state().height = 0;
  Step();
  EXPECT_NEAR(cam->rect().height, x, 1e-5f) << "a screen without a size changes nothing";
}

TEST_F(CameraHelpersTest, PointsBehindTheCameraAreProjectedFromJustInFront) {
  Camera* cam = MakeMainCamera({0.0f, 0.0f, 0.0f});
  MainCamera* main = MainCamera::I();
  ASSERT_EQ(main->camera(), cam);
  EXPECT_TRUE(main->initiated());

  const Vector3 ahead{1.0f, 2.0f, 10.0f};
  EXPECT_EQ(main->WorldToScreenPointProjected(ahead), Vector2(cam->WorldToScreenPoint(ahead)));
  const Vector3 onPlane{1.0f, 0.0f, 0.0f};
  EXPECT_EQ(main->WorldToScreenPointProjected(onPlane), Vector2(cam->WorldToScreenPoint(onPlane)));
  // 10 behind goes to 0.1 in front: the point stays on its side of the screen.
  const Vector2 behind = main->WorldToScreenPointProjected({1.0f, 0.0f, -10.0f});
  // The expected point keeps x and y and replaces only the depth of -10 by 0.1.
  const Vector3 justInFront = cam->WorldToScreenPoint({1.0f, 0.0f, 0.1f});
  // At depth 0.1 the sideways offset is ten times the depth, so x is far off screen and needs a
  // tolerance relative to its size.
  EXPECT_NEAR(behind.x, justInFront.x, justInFront.x * 1e-4f);
  EXPECT_NEAR(behind.y, justInFront.y, 1e-3f);
  EXPECT_GT(behind.x, static_cast<float>(Screen::width()));
  // A plain projection divides by the negative depth and would put the point on the opposite side.
  EXPECT_NE(behind, Vector2(cam->WorldToScreenPoint({1.0f, 0.0f, -10.0f})));
}

TEST_F(CameraHelpersTest, ShakeEndsAtTheFirstTakenPosition) {
  Camera* cam = MakeMainCamera({0.0f, 5.0f, -10.0f});
  MainCamera* main = MainCamera::I();
  // The move comes after I() has stored the starting position. The shake therefore ends at x = 0,
  // not at the x = 3 where it began.
  cam->transform().SetPosition({3.0f, 5.0f, -10.0f});
  main->Shake();
  Step(10);
  EXPECT_NE(cam->transform().position(), Vector3(3.0f, 5.0f, -10.0f));
  Step(30);
  EXPECT_EQ(cam->transform().position(), Vector3(0.0f, 5.0f, -10.0f));
  EXPECT_EQ(main->originPos(), Vector3(0.0f, 5.0f, -10.0f));
}

TEST_F(CameraHelpersTest, WithoutAMainCameraNothingMoves) {
  MainCamera* main = MainCamera::I();
  EXPECT_EQ(main->camera(), nullptr);
  main->Shake();
  EXPECT_EQ(main->WorldToScreenPointProjected({1.0f, 1.0f, 1.0f}), Vector2::zero());
  // Creating the helper, asking for its camera, shaking and projecting together log the missing
  // camera only once.
  EXPECT_EQ(log().CountContaining(LogType::Warning, "Camera.main"), 1u);
}

}  // namespace
