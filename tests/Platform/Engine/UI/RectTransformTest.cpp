/*
 * Works through the arithmetic that places a rectangle in its parent. Anchors pick a region of the
 * parent, sizeDelta is added to that region's size, and the pivot and anchoredPosition place the
 * result; offsetMin and offsetMax are another view of the same values. The tests set one view and
 * read the others back, then compare world corners. They also resize the screen, rotate a parent
 * and turn a plain transform into a RectTransform.
 */
#include <gtest/gtest.h>

#include <array>

#include "UIFixture.h"

using namespace Engine;

namespace {

class RectTransformTest : public TestSupport::UITest {};

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// Corners run from the bottom left by way of the top left and top right to the bottom right. Two
// of them are derived from the other two, so this suits upright rectangles alone.
void ExpectCorners(const RectTransform& rt, Vector2 bottomLeft, Vector2 topRight) {
  auto c = rt.GetWorldCorners();
  ExpectNear(c[0], bottomLeft);
  ExpectNear(c[1], {bottomLeft.x, topRight.y});
  ExpectNear(c[2], topRight);
  ExpectNear(c[3], {topRight.x, bottomLeft.y});
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;           // local, around the pivot
    Vector2 bottomLeft;  // in the parent (200 x 100, pivot at its centre)
  };
  // In the top-right case the parent's corner is (100, 50); minus 5 and then minus the size of 40
  // x 20 that gives (55, 25). In the stretched case the size is 200 - 30 by 100 - 20, and the
  // shift of 5 moves the left edge from -85 to -80.
  const std::array cases{
      Case{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {-20, -10}},
      Case{"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 20}, {-40, -20, 40, 20}, {55, 25}},
      Case{"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, -20}, {-85, -40, 170, 80}, {-80, -40}},
      Case{"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-100, 0, 200, 30}, {-100, -40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A root with its pivot at the origin, so world corners equal coordinates in the parent.
    RectTransform* parent = RectTransform::Create("parent");
    parent->SetSizeDelta({200, 100});
    RectTransform* rt = RectTransform::Create("child", parent);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rt->rect(), c.rect);
    ExpectNear(rt->GetWorldCorners()[0], c.bottomLeft);
    // Reading the position back must give what was set, whatever the anchors and pivot.
    ExpectNear(rt->anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectTransformTest, NestedChildrenFollowTheirParentsResize) {
  Canvas* canvas = MakeCanvas();
  RectTransform& root = canvas->rectTransform();
  EXPECT_EQ(root.rect().size(), Vector2(1080, 1920));

  RectTransform* panel = RectTransform::Create("panel", &root);
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  // offsetMin is measured from the lower left anchor and offsetMax from the upper right one, so
  // the insets on the right and top are negative: 1080 - 30 = 1050 and 1920 - 40 = 1880.
  panel->SetOffsetMin({10, 20});
  panel->SetOffsetMax({-30, -40});
  RectTransform* badge = RectTransform::Create("badge", panel);
  badge->SetAnchorMin({1, 1});
  badge->SetAnchorMax({1, 1});
  badge->SetPivot({1, 1});
  badge->SetSizeDelta({100, 50});
  badge->SetAnchoredPosition({-5, -5});
  RectTransform* fill = RectTransform::Create("fill", badge);
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  fill->SetSizeDelta({0, 0});

  ExpectCorners(*panel, {10, 20}, {1050, 1880});
  // The panel's corner (1050, 1880) minus 5 is (1045, 1875); taking off 100 x 50 gives the bottom
  // left.
  ExpectCorners(*badge, {945, 1825}, {1045, 1875});
  // Stretched with a size delta of 0, the fill matches the badge exactly.
  ExpectCorners(*fill, {945, 1825}, {1045, 1875});

  // A smaller screen: the stretched panel shrinks, the badge keeps to its corner.
  Screen::state().width = 720;
  Screen::state().height = 1280;
  // Applies the new screen size now instead of in the next frame.
  Canvas::ForceUpdateCanvases();
  // 720 - 30 = 690 and 1280 - 40 = 1240. The lower left corner stays put.
  ExpectCorners(*panel, {10, 20}, {690, 1240});
  ExpectCorners(*badge, {585, 1185}, {685, 1235});
  ExpectCorners(*fill, {585, 1185}, {685, 1235});
  ExpectNear(panel->offsetMin(), {10, 20});
  ExpectNear(panel->offsetMax(), {-30, -40});
  // The size delta is offsetMax minus offsetMin, (-30 - 10, -40 - 20), and does not depend on the
  // screen.
  ExpectNear(panel->sizeDelta(), {-40, -60});
  // With a centred pivot the position is midway between the offsets: (10 - 30) / 2 and (20 - 40) /
  // 2.
  ExpectNear(panel->anchoredPosition(), {-10, -10});
  ExpectNear(badge->anchoredPosition(), {-5, -5});
}

TEST_F(RectTransformTest, OffsetsStayConsistentWithAnchoredPositionAndSize) {
  RectTransform* parent = RectTransform::Create("parent");
  parent->SetSizeDelta({400, 400});
  RectTransform* rt = RectTransform::Create("rt", parent);
  rt->SetPivot({1, 1});
  rt->SetSizeDelta({200, 80});
  rt->SetAnchoredPosition({-5, -5});
  // The pivot is the top-right corner, so offsetMax equals the position, and offsetMin lies the
  // size of 200 x 80 further down and left.
  ExpectNear(rt->offsetMax(), {-5, -5});
  ExpectNear(rt->offsetMin(), {-205, -85});

  // Moving one edge leaves the opposite one in place.
  auto before = rt->GetWorldCorners();
  rt->SetOffsetMin({-105, -55});
  // From -105 to -5 is 100, and from -55 to -5 is 50.
  ExpectNear(rt->sizeDelta(), {100, 50});
  ExpectNear(rt->offsetMax(), {-5, -5});
  ExpectNear(rt->GetWorldCorners()[2], before[2]);
  rt->SetOffsetMax({15, 5});
  ExpectNear(rt->offsetMin(), {-105, -55});
  // 15 + 105 = 120 and 5 + 55 = 60. The position follows the edge that moved, because the pivot
  // lies on it.
  ExpectNear(rt->sizeDelta(), {120, 60});
  ExpectNear(rt->anchoredPosition(), {15, 5});

  // Anchors that span the parent add its size; SetSizeWithCurrentAnchors allows for that.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0.5f});
  // Changing the anchors keeps the size delta, so the rectangle grows: 120 + 400 = 520 and 60 +
  // 0.5 * 400 = 260.
  ExpectNear(rt->rect().size(), {520, 260});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
  EXPECT_NEAR(rt->rect().height, 100, 1e-3f);
  // The anchors already supply 200 of height, so the delta is now -100; the offsets must agree
  // with a negative delta too.
  ExpectNear(rt->offsetMax() - rt->offsetMin(), rt->sizeDelta());
}

TEST_F(RectTransformTest, ScaledAndRotatedParentsCarryTheWorldCorners) {
  RectTransform* parent = RectTransform::Create("parent");
  parent->SetLocalScale({2, 2, 1});
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  RectTransform* rt = RectTransform::Create("rt", parent);
  rt->SetSizeDelta({10, 20});
  auto c = rt->GetWorldCorners();
  // Turned a quarter left: the local bottom-left (-5, -10) lands at (20, -10) after doubling.
  ExpectNear(c[0], {20, -10});
  // Index 2 is still the local top right, (5, 10), although the rotation has carried it to the
  // world's upper left.
  ExpectNear(c[2], {-20, 10});
}

TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsTheHierarchy) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child");
  child->transform().SetParent(&parent->transform());
  child->transform().SetLocalPosition({3, 4, 5});
  // The child has a plain transform, so Of swaps in a RectTransform. The checks fetch transform()
  // again rather than keep a reference from before the swap.
  RectTransform& rt = RectTransform::Of(*child);
  EXPECT_EQ(&child->transform(), &rt);
  EXPECT_EQ(rt.parent(), &parent->transform());
  // The parent's list of children must point at the new transform, not just the child at its
  // parent.
  EXPECT_EQ(parent->transform().GetChild(0), &rt);
  EXPECT_EQ(rt.localPosition(), Vector3(3, 4, 5));
  // A second call finds the RectTransform and returns it without another swap.
  EXPECT_EQ(&RectTransform::Of(*child), &rt);
}

}  // namespace
