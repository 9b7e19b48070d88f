/*
 * Checks the vector helpers against small hand-worked values, with most of the attention on
 * degenerate input such as zero-length axes and coinciding points. The angle and rotation cases
 * also pin down the sign conventions, and that z takes no part in them.
 */
#include "UtilityFramework/Extensions/VectorExtensions.h"

#include <gtest/gtest.h>

#include <optional>

using Engine::Vector2;
using Engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(VectorExtensionsTest, WithReplacesOnlyTheGivenComponents) {
  const Vector3 v{1, 2, 3};
  // An empty optional keeps the component, so a given 0 still counts as a value and replaces it.
  ExpectNear(VectorExtensions::With(v, std::nullopt, 5.0f), {1, 5, 3});
  ExpectNear(VectorExtensions::With(v), v);
  ExpectNear(VectorExtensions::With(v, 0.0f, std::nullopt, 0.0f), {0, 2, 0});
}

TEST(VectorExtensionsTest, NearestPointsOnAxisAndLine) {
  ExpectNear(VectorExtensions::NearestPointOnAxis({2, 0, 0}, {3, 4, 5}), {3, 0, 0});
  // Already normalised: taken as given, so a longer axis scales the result.
  ExpectNear(VectorExtensions::NearestPointOnAxis({2, 0, 0}, {3, 4, 5}, true), {12, 0, 0});
  // An axis this short counts as zero when normalised. The result is then the origin, where a true
  // unit axis would give (3, 0, 0).
  ExpectNear(VectorExtensions::NearestPointOnAxis({1e-6f, 0, 0}, {3, 4, 5}), {0, 0, 0});
  // The offset from the line's point is (2, 3, 4); its part along y is 3, so the result is (1, 1 +
  // 3, 1). A zero direction, as below, yields the line's point itself.
  ExpectNear(VectorExtensions::NearestPointOnLine({0, 5, 0}, {3, 4, 5}, {1, 1, 1}), {1, 4, 1});
  ExpectNear(VectorExtensions::NearestPointOnLine({0, 0, 0}, {3, 4, 5}, {1, 1, 1}), {1, 1, 1});
}

TEST(VectorExtensionsTest, AnglesFromPlusXTowardsPlusY) {
  EXPECT_NEAR(VectorExtensions::GetAngleInDegree(Vector2{0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(VectorExtensions::GetAngleInDegree(Vector3{-1, 0, 9}), 180.0f, 1e-4f);
  // With two arguments the angle is that of the step from the first to the second, here (0, -1).
  EXPECT_NEAR(VectorExtensions::GetAngleInDegree(Vector2{1, 1}, Vector2{1, 0}), -90.0f, 1e-4f);
  EXPECT_NEAR(VectorExtensions::GetAngleInRadian(Vector3{0, 0, 5}, Vector3{1, 1, -5}), 0.7853982f, 1e-5f);
}

TEST(VectorExtensionsTest, RotateIsClockwiseAndRotateSinCounterClockwise) {
  Vector2 cw = VectorExtensions::Rotate(Vector2{1, 0}, 90);
  EXPECT_NEAR(cw.x, 0.0f, 1e-5f);
  EXPECT_NEAR(cw.y, -1.0f, 1e-5f);
  Vector2 ccw = VectorExtensions::RotateSin(Vector2{1, 0}, 90);
  EXPECT_NEAR(ccw.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ccw.y, 1.0f, 1e-5f);
  ExpectNear(VectorExtensions::Rotate(Vector3{0, 1, 7}, 90), {1, 0, 7});
}

TEST(VectorExtensionsTest, ConversionsAndDirection) {
  auto v3 = VectorExtensions::ConvertArrayVector3({{1, 2}, {3, 4}});
  ASSERT_EQ(v3.size(), 2u);
  ExpectNear(v3[1], {3, 4, 0});
  auto v2 = VectorExtensions::ConvertArrayVector2({{1, 2, 3}});
  ASSERT_EQ(v2.size(), 1u);
  EXPECT_EQ(v2[0], Vector2(1, 2));
  EXPECT_TRUE(VectorExtensions::ConvertArrayVector2({}).empty());
  EXPECT_EQ(VectorExtensions::GetVector2({5, 6, 7}), Vector2(5, 6));

  ExpectNear(VectorExtensions::GetDirection({1, 1, 1}, {1, 4, 5}), {0, 0.6f, 0.8f});
  // Coinciding points have no direction, and the result is a vector that IsValid rejects, so
  // callers need that check before using it.
  Vector3 same = VectorExtensions::GetDirection({2, 2, 2}, {2, 2, 2});
  EXPECT_FALSE(VectorExtensions::IsValid(same));
  EXPECT_TRUE(VectorExtensions::IsValid({1, 2, 3}));
  EXPECT_FALSE(VectorExtensions::IsValid({1, Engine::Mathf::Infinity, 3}));
}

}  // namespace
