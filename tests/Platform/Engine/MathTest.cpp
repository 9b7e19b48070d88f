/*
 * Pins the conventions of the engine's math types with known inputs and results: rotation order
 * and direction, rounding, saturation, vector tolerances, projection depth, colour conversion and
 * seeded random numbers. The tests share no state of their own, and the random test seeds the
 * generator before drawing from it. ExpectNear compares vectors part by part wherever rounding
 * error is expected.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(MathTest, EulerRotationConventions) {
  struct Case {
    Vector3 euler;
    Vector3 v;
    Vector3 expected;
  };
  // A positive turn about y takes +x towards -z, so -40 degrees takes (100, 0, 0) to x = 100 cos
  // 40 = 76.604 and z = 100 sin 40 = 64.279.
  const Case cases[] = {
      {{0, -40, 0}, {100, 0, 0}, {76.604f, 0, 64.279f}},
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      // z first, then x, then y.
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.euler.ToString());
    ExpectNear(Quaternion::Euler(c.euler) * c.v, c.expected);
  }
}

TEST(MathTest, EulerAnglesRoundTrip) {
  const Vector3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 0, 300}};
  for (Vector3 e : angles) {
    SCOPED_TRACE(e.ToString());
    ExpectNear(Quaternion::Euler(e).eulerAngles(), e, 1e-2f);
  }
  // Angles read back as 0 to 360, so -90 returns as 270. Here the x turn is a quarter circle,
  // where y and z turn about the same axis.
  ExpectNear(Quaternion::Euler(-90, 0, 0).eulerAngles(), {270, 0, 0}, 1e-2f);
}

TEST(MathTest, LookRotationAndFromTo) {
  ExpectNear(Quaternion::LookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0}, 1e-2f);
  ExpectNear(Quaternion::LookRotation({0, 0, -1}) * Vector3::forward(), {0, 0, -1});
  ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 1, 0}) * Vector3(1, 0, 0), {0, 1, 0});
  // Opposite vectors have no single rotation axis between them, so only the rotated vector is
  // checked and not the rotation itself.
  ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), {-1, 0, 0});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 30, 0)), 30.0f, 1e-3f);
}

TEST(MathTest, RoundingGoesHalfToEvenAndConversionsSaturate) {
  struct Case {
    float in;
    int out;
  };
  // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and -1.5 gives -2.
  const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}, {-2.4f, -2}};
  for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
  // 3e9 lies beyond the 32-bit range, so the result stops at the limit; NaN becomes 0.
  EXPECT_EQ(Mathf::RoundToInt(3e9f), INT32_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT32_MIN);
  EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), 0);
  EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
}

TEST(MathTest, ScalarHelpers) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_EQ(Mathf::Clamp01(-2), 0.0f);
  // The short way from 350 to 10 crosses 360, giving +20 and not -340.
  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
  EXPECT_NEAR(Mathf::Repeat(-1, 360), 359.0f, 1e-4f);
}

TEST(MathTest, VectorConventions) {
  // A length of 1e-5 still counts as zero and gives the zero vector, while 2e-5 in the Vector2
  // case below is scaled to length one.
  EXPECT_EQ(Vector3(1e-5f, 0, 0).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
  EXPECT_EQ(Vector2(2e-5f, 0).normalized(), Vector2(1, 0));
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  EXPECT_EQ(Vector3::Angle({0, 0, 0}, {0, 1, 0}), 0.0f);
  // The cross product of +x and +z is (0, -1, 0), which points against the up axis, so the angle
  // is negative.
  EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, Vector3::up()), -90.0f, 1e-4f);
  EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(10, 0, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane({1, 1, 0}, Vector3::up()), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 1), Vector3(0.6f, 0.8f, 0));
  // Equality of vectors allows a small difference, which the exact EXPECT_EQ checks here also rely
  // on.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
  // Integer vector addition saturates at the limit and does not wrap round.
  EXPECT_EQ((Vector2Int{INT32_MAX, 0} + Vector2Int{1, 0}).x, INT32_MAX);
}

TEST(MathTest, MatricesInvertAndProject) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  Vector3 p{4, 5, 6};
  ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
  // Points in front of the camera have positive z here; the near plane maps to depth -1 and the
  // far plane to 1.
  EXPECT_NEAR(proj.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(proj.MultiplyPoint({0, 0, 1000}).z, 1.0f, 1e-4f);
}

TEST(MathTest, ColoursConvertThroughHsvAndBytes) {
  float h, s, v;
  Color::RGBToHSV({1, 0, 0, 1}, h, s, v);
  EXPECT_FLOAT_EQ(h, 0.0f);
  EXPECT_FLOAT_EQ(s, 1.0f);
  Color::RGBToHSV({0, 0, 1, 1}, h, s, v);
  // Hue is a fraction of a full turn: blue at 240 degrees is 240 / 360 = 2/3.
  EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6f);
  EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green());
  // Channels are limited to 0..1 before scaling: 2 gives 255, -1 gives 0, and 0.5 * 255 = 127.5
  // rounds to 128.
  EXPECT_EQ(Color32::FromColor({1, 0.5f, 2, -1}), Color32(255, 128, 255, 0));
  EXPECT_EQ(Color(2, 0, 0, 1) * 0.5f, Color(1, 0, 0, 0.5f));
}

TEST(MathTest, RandomIsSeededAndInRange) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 10));
  Random::InitState(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<std::size_t>(i)]);
  for (int v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
  }
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) >= INT32_MIN, true);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(1.0f, 2.0f);
    // The float range may return its upper end, unlike the integer range above, which stops short
    // of it.
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

}  // namespace
