/*
 * Checks helpers for UI rectangles, images and scroll views by building small scenes and comparing
 * the outcome with hand-worked coordinates. The tests share a canvas of 1080 x 1920 whose centre
 * is at world (540, 960), so an element placed at (100, 50) from the centre is expected at (640,
 * 1010). Helpers that give up on bad input are checked twice: by the value they return and by the
 * error left in the fixture's log. The scroll view tests extend the first fixture and keep the
 * scrolled content in a field, which has to be set up before items can be added to it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/UI/UIFixture.h"
#include "UtilityFramework/Extensions/ImageExtension.h"
#include "UtilityFramework/Extensions/RectExtension.h"
#include "UtilityFramework/Extensions/ScrollViewExtension.h"
#include "UtilityFramework/Extensions/UIRectExtension.h"

using namespace Engine;

namespace {

// Wide enough for float rounding at canvas coordinates near 1000, where neighbouring floats are
// about 0.00006 apart, yet far below one pixel.
constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// Expected values written as brace lists choose the overload by their number of coordinates. World
// corners are cast to Vector2 in the tests, which selects the overload above and leaves z out of
// the comparison.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class UIExtensionsTest : public TestSupport::UITest {
 protected:
  // WorldToCanvasPoint receives only a rectangle and a point, so it has to find this camera by
  // itself. The orthographic half-height is not set here: expectations that use 5 rest on the
  // camera's default.
  static Camera* MakeMainCamera(Vector3 position, bool orthographic) {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(position);
    auto* camera = o->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    return camera;
  }
  // The shared pointer lets a test keep its own handle and check that the image holds this very
  // sprite, not an equal one.
  static std::shared_ptr<Sprite> MakeSprite(float width, float height, Vector2 pivot = {0.5f, 0.5f}) {
    return std::make_shared<Sprite>("icon", Rect(0, 0, width, height), pivot);
  }
};

// ---------------------------------------------------------------- UI rectangles

TEST_F(UIExtensionsTest, SetSizeKeepsThePivotPointWhereItWas) {
  struct Case {
    Vector2 pivot;
    Vector2 expectedMin, expectedMax;  // world corners after growing 100 x 100 to 140 x 120
  };
  // The rectangle sits centred on the canvas (540, 960) before it grows.
  const Case cases[] = {
      {{0.5f, 0.5f}, {470, 900}, {610, 1020}},  // both sides
      {{0.0f, 0.0f}, {490, 910}, {630, 1030}},  // only right and up
  };
  Canvas* canvas = MakeCanvas();
  for (const Case& c : cases) {
    RectTransform* rt = MakeRect(*canvas, "box", {0, 0}, {100, 100});
    rt->SetPivot(c.pivot);
    // Shifts the anchored position so that the box covers the same area whatever its pivot. For
    // pivot (0, 0) this is (-50, -50), which puts the pivot at (490, 910), the lower left corner;
    // for (0.5, 0.5) it is (0, 0).
    rt->SetAnchoredPosition(c.pivot * 100.0f - Vector2{50, 50});
    ExpectNear(Vector2(rt->GetWorldCorners()[0]), {490, 910});
    UIRectExtension::SetSize(*rt, {140, 120});
    ExpectNear(UIRectExtension::GetSize(*rt), {140, 120});
    // Corner 0 is the lower left and corner 2 the upper right. With a centred pivot the extra 40 x
    // 20 is split, so the minimum moves from (490, 910) to (470, 900); with the pivot at the lower
    // left it stays put.
    ExpectNear(Vector2(rt->GetWorldCorners()[0]), c.expectedMin);
    ExpectNear(Vector2(rt->GetWorldCorners()[2]), c.expectedMax);
  }
}

TEST_F(UIExtensionsTest, MarginsStretchingAndCentring) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect(*canvas, "panel", {0, 0}, {400, 300});
  RectTransform* rt = MakeRect(*panel, "child", {30, 40}, {50, 50});
  // A scale other than one, so that the stretch below has something to reset.
  rt->SetLocalScale({2, 2, 2});

  UIRectExtension::StretchFullParent(*rt);
  EXPECT_EQ(rt->localScale(), Vector3::one());
  EXPECT_EQ(rt->rect(), panel->rect());
  ExpectNear(Vector2(rt->position()), Vector2(panel->position()));

  // Margins count inwards from the parent's edges, while offsetMax is measured from the upper
  // right anchor. Right and top margins therefore appear negated and left and bottom ones do not.
  UIRectExtension::SetRight(*rt, 10);
  EXPECT_NEAR(rt->offsetMax().x, -10.0f, kTolerance);
  UIRectExtension::SetLeft(*rt, 20);
  UIRectExtension::SetTop(*rt, 30);
  UIRectExtension::SetBottom(*rt, 40);
  ExpectNear(rt->offsetMin(), {20, 40});
  ExpectNear(rt->offsetMax(), {-10, -30});
  // The anchors still span the parent, so the size is what the margins leave: 400 - 20 - 10 = 370
  // and 300 - 30 - 40 = 230.
  EXPECT_NEAR(UIRectExtension::GetWidth(*rt), 370.0f, kTolerance);
  EXPECT_NEAR(UIRectExtension::GetHeight(*rt), 230.0f, kTolerance);

  UIRectExtension::SetCenter(*rt);
  EXPECT_EQ(rt->anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(rt->anchorMax(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(rt->pivot(), Vector2(0.5f, 0.5f));
  UIRectExtension::SetPivotAndAnchors(*rt, {0, 1});
  EXPECT_EQ(rt->anchorMin(), Vector2(0, 1));
  EXPECT_EQ(rt->anchorMax(), Vector2(0, 1));
  EXPECT_EQ(rt->pivot(), Vector2(0, 1));
  // The ratio is height over width in both calls: a width of 80 gives a height of 80 * 0.5 = 40,
  // and a height of 80 gives a width of 80 / 0.5 = 160.
  UIRectExtension::SetSizeByWidth(*rt, 80, 0.5f);
  ExpectNear(rt->sizeDelta(), {80, 40});
  UIRectExtension::SetSizeByHeight(*rt, 80, 0.5f);
  ExpectNear(rt->sizeDelta(), {160, 80});
}

TEST_F(UIExtensionsTest, CopyUIRectTakesTheLayoutButNotPivotOrScale) {
  Canvas* canvas = MakeCanvas();
  RectTransform* from = MakeRect(*canvas, "from", {30, -20}, {120, 80});
  from->SetAnchorMin({0.1f, 0.2f});
  from->SetAnchorMax({0.3f, 0.4f});
  // Differs from the source in anchors, position, size, pivot and scale, so a value that is
  // wrongly copied or wrongly left out shows up.
  RectTransform* to = MakeRect(*canvas, "to", {0, 0}, {10, 10});
  to->SetPivot({0, 0});
  to->SetLocalScale({3, 3, 3});

  UIRectExtension::CopyUIRect(*from, *to);
  // The anchors have to match as well, because the same position and size delta describe another
  // rectangle under other anchors.
  EXPECT_EQ(to->anchorMin(), from->anchorMin());
  EXPECT_EQ(to->anchorMax(), from->anchorMax());
  ExpectNear(to->anchoredPosition(), from->anchoredPosition());
  ExpectNear(to->sizeDelta(), from->sizeDelta());
  EXPECT_EQ(to->pivot(), Vector2(0, 0));
  EXPECT_EQ(to->localScale(), Vector3(3, 3, 3));
}

TEST_F(UIExtensionsTest, CanvasCentreAndScreenRectangle) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(*canvas, "badge", {100, 50}, {200, 100});
  ExpectNear(UIRectExtension::CanvasToWorldPoint(*rt), {640, 1010});

  rt->SetLocalScale({2, 2, 1});
  const Rect screen = UIRectExtension::CanvasToScreenSpace(*rt);
  // The result's x and y hold the element's centre, not a corner: the left edge of a 400 wide box
  // would be at 440. Screen y runs downwards, hence 1920 - 1010 = 910, and the size includes the
  // local scale.
  EXPECT_NEAR(screen.x, 640.0f, kTolerance);
  EXPECT_NEAR(screen.y, 1920.0f - 1010.0f, kTolerance);
  EXPECT_NEAR(screen.width, 400.0f, kTolerance);
  EXPECT_NEAR(screen.height, 200.0f, kTolerance);
}

TEST_F(UIExtensionsTest, WorldToCanvasPointThroughTheMainCamera) {
  RectTransform* canvasRect = &MakeCanvas()->rectTransform();  // 1080 x 1920
  // Runs before a camera exists. The zero vector is also a possible result for a real point, so
  // only the logged error tells the failure apart.
  EXPECT_EQ(UIRectExtension::WorldToCanvasPoint(*canvasRect, {1, 2, 0}), Vector3::zero());
  EXPECT_TRUE(log().CountContaining(LogType::Error, "no main camera") > 0);

  // Orthographic, half-height 5, aspect 1080 / 1920: x = 1 / (2 * 5 * 0.5625) of the width
  // right of the centre, y = 2 / 10 of the height above it.
  Camera* camera = MakeMainCamera({0, 0, -10}, true);
  ExpectNear(UIRectExtension::WorldToCanvasPoint(*canvasRect, {1, 2, 0}), {192, 384, 0});

  // Perspective with a 90 degree view, 4 units in front: tan 45 = 1.
  camera->SetOrthographic(false);
  // At depth 4 the half-height is 4 * tan 45 = 4 and the half-width 4 * 0.5625 = 2.25. The point
  // (1, 2) thus lands 1 / 4.5 * 1080 = 240 right of the centre and 2 / 8 * 1920 = 480 above it.
  camera->SetFieldOfView(90);
  camera->transform().SetPosition(Vector3::zero());
  ExpectNear(UIRectExtension::WorldToCanvasPoint(*canvasRect, {1, 2, 4}), {240, 480, 0});
}

TEST_F(UIExtensionsTest, RectanglesIntersectWhenTheyTouch) {
  const Rect a(0, 0, 10, 10);
  struct Case {
    Rect other;
    bool intersects;
  };
  const Case cases[] = {
      {{5, 5, 10, 10}, true},                               // overlapping
      {{10, 0, 10, 10}, true},                              // sharing the right edge
      {{0, -10, 10, 10}, true},                             // sharing the bottom edge
      {{10, 10, 5, 5}, true},                               // sharing a corner
      {{10.001f, 0, 10, 10}, false},                        // 0.001 apart
      {{0, 10.001f, 10, 10}, false}, {{2, 2, 2, 2}, true},  // inside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectExtension::Intersects(a, c.other), c.intersects) << c.other.x << ", " << c.other.y;
    // Swapping the arguments must not change the answer, which also covers a small rectangle
    // inside a larger one from both sides.
    EXPECT_EQ(RectExtension::Intersects(c.other, a), c.intersects);
  }
}

// ---------------------------------------------------------------- images

TEST_F(UIExtensionsTest, SetSpriteFitInsideKeepsTheAspectInsideTheFormerBox) {
  struct Case {
    Vector2 sprite;
    Vector2 expected;
  };
  // The scale is the smaller of box width / sprite width and box height / sprite height. For 200 x
  // 100 that is min(0.5, 1) = 0.5, giving 100 x 50; the 30 x 30 sprite shows that small sprites
  // are enlarged too.
  const Case cases[] = {{{200, 100}, {100, 50}}, {{50, 200}, {25, 100}}, {{30, 30}, {100, 100}}};
  Canvas* canvas = MakeCanvas();
  for (const Case& c : cases) {
    // A new image for each case, because the call overwrites the size that serves as the box.
    auto* image = MakeRect(*canvas, "photo", {0, 0}, {100, 100})->sceneObject().AddComponent<Image>();
    auto sprite = MakeSprite(c.sprite.x, c.sprite.y);
    ImageExtension::SetSpriteFitInside(image, sprite);
    EXPECT_EQ(image->sprite(), sprite);
    ExpectNear(image->rectTransform().sizeDelta(), c.expected);
  }

  auto* image = MakeRect(*canvas, "empty", {0, 0}, {100, 100})->sceneObject().AddComponent<Image>();
  // A missing sprite or a missing image makes the call do nothing, so the box keeps its size.
  ImageExtension::SetSpriteFitInside(image, nullptr);
  ImageExtension::SetSpriteFitInside(nullptr, MakeSprite(10, 10));
  EXPECT_EQ(image->sprite(), nullptr);
  ExpectNear(image->rectTransform().sizeDelta(), {100, 100});
}

TEST_F(UIExtensionsTest, ImagesTakePivotAndSizeFromTheirSprite) {
  Canvas* canvas = MakeCanvas();
  auto* image = MakeRect(*canvas, "arrow", {30, 30}, {10, 10})->sceneObject().AddComponent<Image>();
  // Without a sprite nothing changes.
  ImageExtension::UpdatePivot(*image, 2);
  ImageExtension::SetSizeByWidth(*image, 50);
  ImageExtension::SetSizeByHeight(*image, 50);
  ExpectNear(image->rectTransform().sizeDelta(), {10, 10});

  image->SetSprite(MakeSprite(200, 100, {0.25f, 0.5f}));
  ImageExtension::UpdatePivot(*image, 2);
  ExpectNear(image->rectTransform().pivot(), {0.25f, 0.5f});
  // UpdatePivot also moves the element from (30, 30) to its anchor point, and sizes it to the
  // sprite times the factor: 200 x 100 times 2.
  ExpectNear(image->rectTransform().anchoredPosition(), {0, 0});
  ExpectNear(image->rectTransform().sizeDelta(), {400, 200});
  ImageExtension::SetSizeByWidth(*image, 50);
  ExpectNear(image->rectTransform().sizeDelta(), {50, 25});
  ImageExtension::SetSizeByHeight(*image, 50);
  ExpectNear(image->rectTransform().sizeDelta(), {100, 50});

  image->SetColor({1, 0.5f, 0.25f, 1});
  ImageExtension::SetAlpha(*image, 0.3f);
  EXPECT_EQ(image->color(), Color(1, 0.5f, 0.25f, 0.3f));
}

// ---------------------------------------------------------------- scroll views

class ScrollViewExtensionTest : public UIExtensionsTest {
 protected:
  // A 400 x 400 viewport with content anchored at its top, `contentHeight` tall, scrolling
  // vertically.
  ScrollRect* MakeScrollView(float contentHeight) {
    Canvas* canvas = MakeCanvas();
    RectTransform* viewport = MakeRect(*canvas, "view", {0, 0}, {400, 400});
    auto* scroll = viewport->sceneObject().AddComponent<ScrollRect>();
    content = RectTransform::Create("content", viewport);
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    // With anchors and pivot all at the top, an anchored position of zero aligns the content's top
    // with the viewport's, and changing the height extends it downwards only.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({400, contentHeight});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    return scroll;
  }
  // An item 100 tall whose centre sits `fromTop` below the content's top.
  RectTransform* MakeItem(float fromTop) {
    RectTransform* item = RectTransform::Create("item", content);
    item->SetAnchorMin({0.5f, 1});
    item->SetAnchorMax({0.5f, 1});
    item->SetSizeDelta({400, 100});
    // Anchored y grows upwards from the content's top, so a distance down is negative.
    item->SetAnchoredPosition({0, -fromTop});
    return item;
  }
  // Null until MakeScrollView sets it, so MakeItem must be called afterwards. The view's hierarchy
  // holds the object; this is only a handle to it.
  RectTransform* content = nullptr;
};

TEST_F(ScrollViewExtensionTest, FocusOnItemCentresItInTheViewport) {
  struct Case {
    float fromTop;
    float expected;  // vertical normalised position
  };
  // Content 1200 tall in a 400 view: 800 can scroll; a point p from the bottom gives
  // (p - 200) / 800.
  const Case cases[] = {{600, 0.5f}, {400, 0.75f}, {50, 1.0f}, {1150, 0.0f}};
  ScrollRect* scroll = MakeScrollView(1200);
  for (const Case& c : cases) {
    // The view is not reset between cases, so each result must not depend on where the previous
    // one left the scroll position.
    RectTransform* item = MakeItem(c.fromTop);
    const float horizontal = scroll->normalizedPosition().x;
    ScrollViewExtension::FocusOnItem(*scroll, *item);
    EXPECT_NEAR(scroll->normalizedPosition().y, c.expected, kTolerance) << c.fromTop;
    EXPECT_EQ(scroll->normalizedPosition().x, horizontal);
    // Near the ends the position is clamped and the item cannot reach the middle: 50 from the top
    // is 1150 from the bottom, and (1150 - 200) / 800 = 1.19 becomes 1. Only unclamped cases can
    // be checked against the viewport's centre at 960.
    if (c.expected > 0.0f && c.expected < 1.0f) {
      EXPECT_NEAR(UIRectExtension::CanvasToWorldPoint(*item).y, 960.0f, kTolerance);
    }
  }
}

TEST_F(ScrollViewExtensionTest, ContentThatFitsStaysWhereItIs) {
  // Content of 300 in a view of 400 leaves a scroll range of -100, for which the usual division
  // has no useful result.
  ScrollRect* scroll = MakeScrollView(300);
  RectTransform* item = MakeItem(150);
  const Vector2 before = scroll->normalizedPosition();
  const Vector2 position = content->anchoredPosition();
  ScrollViewExtension::FocusOnItem(*scroll, *item);
  ScrollViewExtension::FocusAtPoint(*scroll, {0, 0});
  EXPECT_EQ(scroll->normalizedPosition(), before);
  EXPECT_EQ(content->anchoredPosition(), position);
}

TEST_F(ScrollViewExtensionTest, ContentOutsideAUIParentKeepsThePosition) {
  ScrollRect* scroll = MakeScrollView(1200);
  SceneObject* plain = SceneObject::Create("plain");
  content->SetParent(&plain->transform(), false);
  // Read after the reparenting, so the comparison covers only what the calculation does.
  const Vector2 before = scroll->normalizedPosition();
  EXPECT_EQ(ScrollViewExtension::CalculateFocusedScrollPosition(*scroll, Vector2{0, 600}), before);
  EXPECT_TRUE(log().CountContaining(LogType::Error, "CalculateFocusedScrollPosition") > 0);
}

}  // namespace
