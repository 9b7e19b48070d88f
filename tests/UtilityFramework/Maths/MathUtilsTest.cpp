/*
 * Checks angle, clamping, projection and rounding helpers, mainly with tables of inputs and
 * expected results. The angle functions do not share one zero direction or one sense of rotation,
 * so the cases pin down the convention of each. Others cover degenerate input: zero vectors, a
 * segment of no length, NaN and values outside the int range.
 */
#include "UtilityFramework/Maths/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::Vector2;
using Engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(MathUtilsTest, AngleConventions) {
  struct Case {
    Vector2 v;
    float vector2ToAngle;
  };
  // From +y towards +x.
  const Case cases[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{-1, 0}, -90}, {{0, -1}, 180}, {{1, 1}, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v.ToString());
    EXPECT_NEAR(MathUtils::Vector2ToAngle(c.v), c.vector2ToAngle, 1e-4f);
  }
  // 2-component GetAngle from +x towards +y, 3-component from +x towards +z (y ignored).
  EXPECT_NEAR(MathUtils::GetAngle(Vector2{0, 1}, Vector2{0, 0}), 90.0f, 1e-4f);
  // The heights 7 and -3 differ on purpose, to show that they have no effect.
  EXPECT_NEAR(MathUtils::GetAngle(Vector3{0, 7, 1}, Vector3{0, -3, 0}), 90.0f, 1e-4f);
  // Zero points along +z here and 90 along +x, whereas the 2D version below starts at +x and turns
  // towards +y.
  ExpectNear(MathUtils::DirectionFromAngle(0), {0, 0, 1});
  ExpectNear(MathUtils::DirectionFromAngle(90), {1, 0, 0});
  ExpectNear(MathUtils::DirectionFromAngle2D(90), {0, 1, 0});
  Vector2 v = MathUtils::FloatToVector2(180);
  EXPECT_NEAR(v.x, -1.0f, 1e-4f);
  EXPECT_NEAR(v.y, 0.0f, 1e-4f);
}

TEST(MathUtilsTest, AngleBetween2DIsClockwiseInAFullTurn) {
  struct Case {
    Vector2 a, b;
    float expected;
  };
  // From +x to +y is a quarter turn counterclockwise, hence 270 clockwise. A zero vector on either
  // side gives 0.
  const Case cases[] = {
      {{1, 0}, {0, 1}, 270}, {{1, 0}, {0, -1}, 90}, {{1, 0}, {-1, 0}, 180},
      {{1, 0}, {2, 0}, 0},   {{0, 0}, {0, 1}, 0},   {{0, 1}, {0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " " + c.b.ToString());
    EXPECT_NEAR(MathUtils::AngleBetween2D(c.a, c.b), c.expected, 1e-3f);
  }
}

TEST(MathUtilsTest, ToAngleAndClampAngle) {
  EXPECT_EQ(MathUtils::ToAngle(-30), 330);
  EXPECT_EQ(MathUtils::ToAngle(720), 0);
  EXPECT_EQ(MathUtils::ToAngle(359), 359);
  // The minimum is -128 after whole turns are removed, and 360 - 128 = 232. Its absolute value
  // would not fit in an int.
  EXPECT_EQ(MathUtils::ToAngle(std::numeric_limits<int>::min()), 232);
  EXPECT_FLOAT_EQ(MathUtils::ToAngle(-30.0f), 330.0f);
  EXPECT_FLOAT_EQ(MathUtils::ToAngle(720.0f), 0.0f);
  EXPECT_FLOAT_EQ(MathUtils::ToAngle(359.5f), 359.5f);
  // A remainder too small to stay below a full turn once 360 is added.
  EXPECT_FLOAT_EQ(MathUtils::ToAngle(-1e-6f), 0.0f);

  // A single turn is added or removed before clamping: -400 becomes -40, while 800 becomes 440 and
  // is then cut to 360.
  EXPECT_FLOAT_EQ(MathUtils::ClampAngle(-400, -90, 90), -40.0f);
  EXPECT_FLOAT_EQ(MathUtils::ClampAngle(800, 0, 360), 360.0f);
  EXPECT_FLOAT_EQ(MathUtils::ClampAngle(45, 0, 30), 30.0f);
  EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150.0f);
  // Input outside the source range is extrapolated, not clamped.
  EXPECT_FLOAT_EQ(MathUtils::Remap(20, 0, 10, 100, 200), 300.0f);
}

TEST(MathUtilsTest, ProjectionOnASegment) {
  struct Case {
    Vector3 point, start, end, expected;
  };
  // The result is limited to the segment, so points past an end map to that end. With start equal
  // to end there is no direction to project on, and the start itself is returned.
  const Case cases[] = {
      {{5, 3, 0}, {0, 0, 0}, {10, 0, 0}, {5, 0, 0}},
      {{-4, 2, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}},   // before the start
      {{14, -2, 1}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}},  // beyond the end
      {{3, 4, 5}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},      // start = end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point.ToString());
    ExpectNear(MathUtils::ProjectPointOnLine(c.point, c.start, c.end), c.expected);
  }
  EXPECT_NEAR(MathUtils::DistanceBetweenPointAndLine({5, 3, 0}, {0, 0, 0}, {10, 0, 0}), 3.0f, 1e-5f);
  // The nearest point is the end (10, 0, 0), not the foot on the endless line: the offset (3, 4)
  // gives 5, where the line alone would give 4.
  EXPECT_NEAR(MathUtils::DistanceBetweenPointAndLine({13, 4, 0}, {0, 0, 0}, {10, 0, 0}), 5.0f, 1e-5f);
}

TEST(MathUtilsTest, NormalizeFloatRoundsHalvesToEven) {
  struct Case {
    float value;
    int fractNum;
    float expected;
  };
  // The halves are exact in binary, so they are true ties: 0.125 becomes 12.5 and rounds to 12,
  // 0.375 becomes 37.5 and rounds to 38. A negative digit count rounds to the left of the point:
  // 1234.5 becomes 12.345, then 12, then 1200.
  const Case cases[] = {
      {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f}, {2.5f, 0, 2.0f}, {3.5f, 0, 4.0f},     {-2.5f, 0, -2.0f},
      {1.23456f, 3, 1.235f}, {1234.5f, -2, 1200.0f}, {0.0f, 4, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(c.value, c.fractNum), c.expected);
  }
  // Outside the int range the product saturates instead of overflowing.
  EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(1e30f, 2), 2147483647.0f / 100.0f);
  // NaN has no integer to round to and comes back as zero.
  EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(std::numeric_limits<float>::quiet_NaN(), 2), 0.0f);
}

}  // namespace
