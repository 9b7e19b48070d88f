/*
 * Pins the numeric conventions of VectorHelper with hand-computed results: rounding, segment
 * intersection, rotation about a pivot, random vectors and small helpers. Vector3 results mostly
 * go through ExpectNear, which compares component by component, and the segment cases run from a
 * table whose row name is traced on failure. The random test seeds the shared generator first,
 * because its expectations depend on the order of the draws.
 */
#include "UtilityFramework/Maths/VectorHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Random.h"

using Engine::Quaternion;
using Engine::Random;
using Engine::Vector2;
using Engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(VectorHelperTest, RoundVectorRoundsHalvesToEven) {
  // Tolerance 0 makes the comparison exact. 2.5 goes to the even neighbour 2, where rounding
  // halves away from zero would give 3.
  ExpectNear(VectorHelper::RoundVector(Vector3{2.5f, -3.5f, 0.49f}), {2, -4, 0}, 0.0f);
  ExpectNear(VectorHelper::RoundVector(Vector3{-2.5f, 3.5f, 1.5f}), {-2, 4, 2}, 0.0f);
  Vector2 r = VectorHelper::RoundVector(Vector2{0.5f, -0.51f});
  EXPECT_EQ(r.x, 0.0f);
  EXPECT_EQ(r.y, -1.0f);
}

TEST(VectorHelperTest, SegmentIntersection) {
  struct Case {
    std::string name;
    Vector2 a0, a1, b0, b1;
    bool meets;
    Vector2 point;
  };
  // Collinear segments report the middle of the part they share: 0..4 and 2..6 share 2..4, so the
  // point is 3, whichever way the second one runs.
  const Case cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
      {"touching end points", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, {1, 1}},
      {"T at an end", {0, 0}, {2, 0}, {1, 0}, {1, 5}, true, {1, 0}},
      {"lines meet beyond the segments", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {0, 0}},
      {"parallel apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},
      {"collinear overlap", {0, 0}, {4, 0}, {2, 0}, {6, 0}, true, {3, 0}},
      {"collinear overlap, reversed", {0, 0}, {4, 0}, {6, 0}, {2, 0}, true, {3, 0}},
      {"collinear, one inside the other", {0, 0}, {10, 0}, {2, 0}, {4, 0}, true, {3, 0}},
      {"collinear, touching", {0, 0}, {1, 0}, {1, 0}, {3, 0}, true, {1, 0}},
      {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {0, 0}},
      {"first segment a point", {1, 0}, {1, 0}, {0, 0}, {2, 0}, false, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at {9, 9} shows that a miss writes zero to the output too, since a value left
    // untouched would fail the checks below.
    Vector2 hit{9, 9};
    EXPECT_EQ(VectorHelper::IntersectLineSegments2D(c.a0, c.a1, c.b0, c.b1, hit), c.meets);
    EXPECT_NEAR(hit.x, c.point.x, 1e-5f);
    EXPECT_NEAR(hit.y, c.point.y, 1e-5f);
  }
}

TEST(VectorHelperTest, RotationsAboutAPivot) {
  // Counter-clockwise in the x-y plane, z dropped.
  ExpectNear(VectorHelper::RotatePointAroundPivot(Vector3{2, 1, 5}, Vector3{1, 1, 3}, 90.0f), {1, 2, 0});
  // The offset from the pivot is (1, 0, 2); 90 degrees about y turns it into (2, 0, -1), and
  // adding the pivot back gives (3, 1, 2).
  ExpectNear(VectorHelper::RotatePointAroundPivot(Vector3{2, 1, 5}, Vector3{1, 1, 3}, Vector3{0, 90, 0}), {3, 1, 2});
  ExpectNear(VectorHelper::RotatePointAroundPivot(Vector3{2, 0, 0}, Vector3{1, 0, 0},
                                                  Quaternion::AngleAxis(90, Vector3::forward())),
             {1, 1, 0});
  EXPECT_EQ(VectorHelper::RotateVector2({3, 4}, 0), Vector2(3, 4));
  Vector2 r = VectorHelper::RotateVector2({1, 0}, 90);
  EXPECT_NEAR(r.x, 0.0f, 1e-5f);
  EXPECT_NEAR(r.y, 1.0f, 1e-5f);
}

TEST(VectorHelperTest, RandomVectorsDrawEachComponentInItsRange) {
  Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    // The z range has equal ends, so z must come out as exactly 5.
    Vector3 v = VectorHelper::RandomVector(Vector3{-1, 10, 5}, Vector3{1, 20, 5});
    EXPECT_TRUE(v.x >= -1 && v.x <= 1 && v.y >= 10 && v.y <= 20 && v.z == 5) << v.ToString();
    Vector3 d = VectorHelper::GetRandomDirVector3();
    EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.z >= 0);
    // Draws that are all zero cannot be scaled to length 1, so the zero vector is an accepted
    // result.
    if (d != Vector3::zero()) {
      EXPECT_NEAR(d.magnitude(), 1.0f, 1e-5f);
    }
    Vector2 d2 = VectorHelper::GetRandomDirVector2();
    EXPECT_TRUE(d2.x >= 0 && d2.y >= 0);
  }
  // x, then y, then z from the one generator.
  Random::InitState(3);
  // Declarators in one declaration are evaluated left to right, so x takes the first draw and y
  // the second.
  float x = Random::Range(0.0f, 1.0f), y = Random::Range(2.0f, 3.0f);
  Random::InitState(3);
  Vector2 v = VectorHelper::RandomVector(Vector2{0, 2}, Vector2{1, 3});
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
}

TEST(VectorHelperTest, SmallHelpers) {
  int a = 1, b = 2;
  VectorHelper::Swap(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(VectorHelper::Approximately(1.0f, 1.000005f));
  EXPECT_FALSE(VectorHelper::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(VectorHelper::Approximately(1.0f, 1.5f, 0.5f));
  EXPECT_FLOAT_EQ(VectorHelper::CrossProduct2D({1, 0}, {0, 1}), 1.0f);
  // 2 * 5 - 3 * 4 = -2; the sign depends on the order of the arguments.
  EXPECT_FLOAT_EQ(VectorHelper::CrossProduct2D({2, 3}, {4, 5}), -2.0f);
}

}  // namespace
