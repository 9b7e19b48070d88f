/*
 * Exercises canvases from scale to hit testing: how the scaler derives a factor from the screen
 * size, how screen points convert to local ones, and how overlay and camera canvases differ. The
 * tests write to the shared Screen state and then read the layout back through world corners.
 * Input is scripted first and played by Step, so a tap has no effect until the frames have run.
 * The fixture's default screen is 1080 x 1920, so an element at offset (0, 0) is centred on pixel
 * (540, 960).
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Platform/Engine/Camera.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

class CanvasTest : public TestSupport::UITest {};

void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(CanvasTest, TheScalerMatchesWidthOrHeightOfTheReferenceResolution) {
  struct Case {
    int width, height;
    float match, factor;
  };
  // Against the 1080 x 1920 reference, a 2160 x 1920 screen has a width ratio of 2 and a height
  // ratio of 1. Match 0 takes the width's ratio, match 1 the height's, and 0.5 their geometric
  // mean, sqrt(2 * 1), not the average of 1.5.
  const std::array cases{
      Case{1080, 1920, 0.0f, 1.0f}, Case{540, 960, 0.5f, 0.5f},         Case{2160, 1920, 0.0f, 2.0f},
      Case{2160, 1920, 1.0f, 1.0f}, Case{2160, 1920, 0.5f, std::sqrt(2.0f)},
  };
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->sceneObject().AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  // Anchor and pivot both sit at the parent's top right, so this element's top-right corner must
  // land exactly on the screen's corner at any scale.
  RectTransform* corner = RectTransform::Create("corner", &canvas->rectTransform());
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({100, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
    Screen::state().width = c.width;
    Screen::state().height = c.height;
    scaler->SetMatchWidthOrHeight(c.match);
    // Read without a Step in between: the factor must already reflect the new screen size and
    // match value.
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
    // The canvas measures in its own units: 2160 x 1920 pixels at factor 2 are 1080 x 960 units.
    ExpectNear(canvas->rectTransform().rect().size(), Vector2(c.width, c.height) / c.factor, 1e-2f);
    // World space of an overlay canvas is the screen's pixels.
    auto corners = corner->GetWorldCorners();
    ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height)}, 1e-2f);
    // 100 units wide, so 200 pixels at factor 2.
    EXPECT_NEAR(corners[2].x - corners[0].x, 100 * c.factor, 1e-2f);
  }
  // Without a scaler the canvas keeps a constant size.
  scaler->SetEnabled(false);
  // The last case left the factor at sqrt(2), so a stale value would show here.
  EXPECT_EQ(canvas->scaleFactor(), 1.0f);
}

TEST_F(CanvasTest, ScreenPointsMapIntoRectanglesOfAnOverlay) {
  Canvas* canvas = MakeCanvas();
  canvas->SetScaleFactor(2);
  RectTransform* box = MakeRect(*canvas, "box", {50, 0}, {100, 40});
  Vector2 local;
  // At scale 2 the offset of 50 units is 100 pixels, which puts the box's centre at (640, 960).
  // The point is 10 pixels above it, so 5 units. An overlay has no camera, hence the nullptr.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {640, 970}, nullptr, local));
  ExpectNear(local, {0, 5});
  // The box is 200 x 80 pixels, from x 540 to 740 and y 920 to 1000. The two points lie 5 pixels
  // either side of its left edge.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {545, 930}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {535, 930}));
  ExpectNear(RectTransformUtility::WorldToScreenPoint(nullptr, box->position()), {640, 960});
}

TEST_F(CanvasTest, ACameraCanvasFillsTheViewAndTakesTapsThroughTheCamera) {
  auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
  // An off-centre, tilted camera makes sure the canvas follows the camera's own axes and not the
  // world's.
  camera->transform().SetPosition({0, 5, -20});
  camera->transform().SetRotation(Quaternion::Euler(10, 30, 0));
  Canvas* canvas = MakeCanvas();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(10);

  auto corners = canvas->rectTransform().GetWorldCorners();
  // Corners 0 and 2 are the bottom left and top right; seen through the camera they must fall on
  // the corners of the screen.
  ExpectNear(camera->WorldToScreenPoint(corners[0]), {0, 0}, 1e-2f);
  ExpectNear(camera->WorldToScreenPoint(corners[2]), {1080, 1920}, 1e-2f);
  // The z of a screen point is its depth in front of the camera, here the plane distance.
  EXPECT_NEAR(camera->WorldToScreenPoint(corners[1]).z, 10, 1e-3f);

  int clicks = 0;
  Button* button = MakeButton(*canvas, "button", {200, -300}, {100, 100}, &clicks);
  Vector3 centre = button->transform().position();
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, centre);
  ExpectNear(screen, {540 + 200, 960 - 300}, 1e-2f);
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button->GetComponent<Image>()->rectTransform(),
                                                                       screen + Vector2{10, 20}, camera, local));
  // The canvas has no scaler and fills a 1080 x 1920 view, so one unit covers one pixel and the
  // offset comes back unchanged.
  ExpectNear(local, {10, 20}, 1e-2f);
  // Asserted first, because front() on an empty result would be undefined.
  ASSERT_FALSE(EventSystem::RaycastAll(screen).empty());
  EXPECT_EQ(EventSystem::RaycastAll(screen).front().eventCamera.Get(), camera);

  Script().Tap(screen);
  // One frame for the press, one for the release.
  Step(2);
  EXPECT_EQ(clicks, 1);
  // Overlays lie over camera canvases.
  MakeButton(*MakeCanvas("overlay", -10), "cover", {200, -300}, {100, 100});
  EXPECT_EQ(EventSystem::RaycastAll(screen).front().gameObject->name(), "cover");
}

TEST_F(CanvasTest, SafeAreaPanelsFitTheSafeArea) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = RectTransform::Create("safe", &canvas->rectTransform());
  Screen::state().safeArea = {0, 100, 1080, 1700};
  rt->sceneObject().AddComponent<SafeAreaPanel>();
  // No Step comes before this: the panel fits itself as soon as it is added.
  auto c = rt->GetWorldCorners();
  ExpectNear(c[0], {0, 100});
  // The area starts at y 100 and is 1700 high, so its top is at 1800.
  ExpectNear(c[2], {1080, 1800});
  // Rotated to landscape: followed in the next Update.
  Screen::state().width = 1920;
  Screen::state().height = 1080;
  Screen::state().safeArea = {80, 0, 1760, 1080};
  Step();
  c = rt->GetWorldCorners();
  ExpectNear(c[0], {80, 0});
  ExpectNear(c[2], {1840, 1080});
}

// Draws two labels per OnGUI call until draw is switched off; the second has a style of its own,
// so the test can see styles recorded too.
class Overlay : public Behaviour {
  ENGINE_COMPONENT("Test.Overlay")
 public:
  bool draw = true;
  void OnGUI() override {
    if (!draw) return;
    GUI::Label({10, 10, 200, 30}, "fps 60");
    GUI::Label({10, 40, 200, 30}, "debug", GUIStyle{24, Color::red()});
  }
};

TEST_F(CanvasTest, GUILabelsAreRecordedForTheFrame) {
  auto* overlay = SceneObject::Create("overlay")->AddComponent<Overlay>();
  Step(2);
  auto labels = GUI::labels();
  // Two frames have run but two labels are listed, not four: the list is started afresh for a new
  // frame.
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "fps 60");
  EXPECT_EQ(labels[1].style.fontSize, 24);
  EXPECT_EQ(labels[1].position, Rect(10, 40, 200, 30));
  overlay->draw = false;
  Step();
  // A frame that draws nothing must also drop the labels of the one before.
  EXPECT_TRUE(GUI::labels().empty());
}

}  // namespace
