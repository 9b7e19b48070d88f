/*
 * Checks where two lines meet, each given by two points, with a flag that decides whether the
 * meeting point must also lie on both segments. Vertical, parallel and coincident lines are
 * covered, as is the tolerance that widens the segments.
 */
#include "UtilityFramework/Maths/LineIntersection.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Vector2;

namespace {

TEST(LineIntersectionTest, LinesAndSegments) {
  struct Case {
    std::string name;
    float x1, y1, x2, y2, x3, y3, x4, y4;
    bool checkOnInside;
    bool found;
    Vector2 point;
  };
  // The second and third rows use the same lines, y = x and y = 3 - x, which meet at (1.5, 1.5),
  // past the end of the first segment; only the flag changes the answer. Coincident verticals
  // count as not found. In the tolerance rows, an x difference of 0.005 is treated as vertical,
  // and a segment ending 0.005 short of the meeting point still reaches it.
  const Case cases[] = {
      {"crossing segments", 0, 0, 2, 2, 0, 2, 2, 0, true, true, {1, 1}},
      {"lines meet beyond the segments", 0, 0, 1, 1, 3, 0, 2, 1, false, true, {1.5f, 1.5f}},
      {"segments do not reach", 0, 0, 1, 1, 3, 0, 2, 1, true, false, {0, 0}},
      {"first vertical", 1, -5, 1, 5, 0, 0, 2, 2, true, true, {1, 1}},
      {"second vertical", 0, 0, 2, 2, 1, -5, 1, 5, true, true, {1, 1}},
      {"vertical and horizontal", 1, 0, 1, 4, -2, 3, 2, 3, true, true, {1, 3}},
      {"same vertical line", 1, 0, 1, 2, 1, 3, 1, 5, false, false, {0, 0}},
      {"parallel verticals", 1, 0, 1, 2, 3, 0, 3, 2, false, false, {0, 0}},
      {"parallel horizontals", 0, 1, 2, 1, 0, 3, 2, 3, false, false, {0, 0}},
      {"parallel slopes", 0, 0, 1, 1, 0, 1, 1, 2, false, false, {0, 0}},
      {"nearly vertical within tolerance", 1, 0, 1.005f, 4, 0, 0, 2, 2, false, true, {1, 1}},
      {"end just outside, within tolerance", 0, 0, 0.995f, 0.995f, 0, 2, 2, 0, true, true, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from (9, 9) shows that a failed search sets the point to zero and does not leave it
    // untouched.
    Vector2 point{9, 9};
    EXPECT_EQ(LineIntersection::FindIntersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, c.checkOnInside, point),
              c.found);
    EXPECT_NEAR(point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(point.y, c.point.y, 1e-4f);
  }
}

TEST(LineIntersectionTest, PointFormAndTolerance) {
  Vector2 point;
  EXPECT_TRUE(LineIntersection::FindIntersection(Vector2{0, 0}, Vector2{2, 2}, 0, 2, 2, 0, true, point));
  EXPECT_EQ(point, Vector2(1, 1));
  // A wider tolerance accepts a meeting point further outside the segments.
  EXPECT_FALSE(LineIntersection::FindIntersection(Vector2{0, 0}, Vector2{0.9f, 0.9f}, 0, 2, 2, 0, true, point));
  // The segment ends at 0.9 and the lines meet at 1, so the gap of 0.1 is too wide for the default
  // tolerance but fits in 0.2.
  EXPECT_TRUE(LineIntersection::FindIntersection(Vector2{0, 0}, Vector2{0.9f, 0.9f}, 0, 2, 2, 0, true, point, 0.2f));

  EXPECT_TRUE(LineIntersection::IsInsideLine(2, 0, 0, 2, 1, 1, 0));
  // The point (2.05, 1) is not on the line y = x. Only the x and y ranges of the segment are
  // tested, so the caller must already know that the point is on the line.
  EXPECT_TRUE(LineIntersection::IsInsideLine(0, 0, 2, 2, 2.05f, 1, 0.1f));
  EXPECT_FALSE(LineIntersection::IsInsideLine(0, 0, 2, 2, 2.2f, 1, 0.1f));
}

}  // namespace
