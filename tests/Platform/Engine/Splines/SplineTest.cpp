/*
 * Checks a path made of straight legs and the controller that moves an object along it. The first
 * tests sample a Spline directly, by a fraction of its total length. The controller tests build a
 * rider on the same L-shaped path, run frames of a known length and compare its fraction, position
 * and facing with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Splines/Spline.h"
#include "Support/EngineFixture.h"

using Engine::Spline;
using Engine::SplineController;
using Engine::Vector3;

namespace {

// Compares each axis within 1e-4, and the label tells which of several checks in one test failed.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// An L of two 10-unit legs: along +z, then along +x.
Spline Ell() { return Spline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}); }

TEST(SplineTest, PositionsFollowTheFractionOfTheLengthClampedToTheEnds) {
  const Spline ell = Ell();
  EXPECT_FLOAT_EQ(ell.length(), 20.0f);
  struct Case {
    float t;
    Vector3 point;
    Vector3 tangent;
  };
  // The fraction is of the whole 20 units: 0.25 is 5 units up the first leg, and 0.75 is 15 units,
  // so 5 into the second. Values outside 0 to 1 give the point and direction of the nearer end.
  const Case cases[] = {
      {0.0f, {0, 0, 0}, {0, 0, 1}},   {0.25f, {0, 0, 5}, {0, 0, 1}}, {0.75f, {5, 0, 10}, {1, 0, 0}},
      {1.0f, {10, 0, 10}, {1, 0, 0}}, {-3.0f, {0, 0, 0}, {0, 0, 1}}, {7.0f, {10, 0, 10}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    ExpectNear(ell.EvaluatePosition(c.t), c.point, "point");
    ExpectNear(ell.EvaluateTangent(c.t), c.tangent, "tangent");
  }
}

TEST(SplineTest, AClosedPathRunsBackToItsStartAndDegeneratePathsStayPut) {
  const Spline square({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, true);
  EXPECT_FLOAT_EQ(square.length(), 4.0f);
  // The closing leg counts towards the length: 0.875 of 4 is 3.5, half way from (1,0,0) back to
  // the origin.
  ExpectNear(square.EvaluatePosition(0.875f), {0.5f, 0, 0}, "closing leg");

  ExpectNear(Spline().EvaluatePosition(0.5f), Vector3::zero(), "no points");
  const Spline one({{2, 0, 3}});
  ExpectNear(one.EvaluatePosition(0.5f), {2, 0, 3}, "one point");
  ExpectNear(one.EvaluateTangent(0.5f), Vector3::forward(), "one point's way");
  // A repeated point has no way of its own; the next leg's is taken.
  const Spline stutter({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}});
  ExpectNear(stutter.EvaluateTangent(0.0f), {1, 0, 0}, "repeated point");
}

class SplineControllerTest : public TestSupport::EngineTest {
 protected:
  // Position is a fraction of the path, while speed is in units a second and offset in units.
  SplineController* Rider(float speed, float offset, float position = 0.0f) {
    auto* c = Engine::SceneObject::Create("rider")->AddComponent<SplineController>();
    c->SetSpline(std::make_shared<const Spline>(Ell()));
    c->SetSpeed(speed);
    c->SetOffset(offset);
    c->SetPosition(position);
    return c;
  }
};

TEST_F(SplineControllerTest, MovesBySpeedAlongThePathWrappingAtEitherEnd) {
  struct Case {
    float speed;
    float start;
    float dt;
    float position;
  };
  // 20 units long: 10 units a second for a quarter second is an eighth of it.
  const Case cases[] = {{10.0f, 0.0f, 0.25f, 0.125f}, {10.0f, 0.9f, 0.25f, 0.025f}, {-10.0f, 0.1f, 0.25f, 0.975f}};
  // The second case passes the end, 0.9 + 0.125 = 1.025, and wraps to 0.025; the third passes the
  // start, 0.1 - 0.125 = -0.025, and wraps to 0.975.
  for (const Case& c : cases) {
    SplineController* rider = Rider(c.speed, 0.0f, c.start);
    Step(1, c.dt);
    EXPECT_NEAR(rider->position(), c.position, 1e-4f) << c.speed << " from " << c.start;
    Engine::Destroy(&rider->sceneObject());
    Step(1, 0.0f);
  }
}

TEST_F(SplineControllerTest, TheOffsetKeepsToThePathsRightWhileTheObjectFacesItsWayOfTravel) {
  SplineController* forward = Rider(10.0f, 2.0f);
  SplineController* backward = Rider(-10.0f, 2.0f, 0.5f);
  // Two quarter-second frames move each rider by 0.25 of the path: 0 goes up to 0.25 and 0.5 comes
  // down to it. The offset keeps its side although the facing is reversed.
  Step(2, 0.25f);
  // Both end on the first leg, whose right is +x; the one going back faces -z.
  ExpectNear(forward->transform().position(), {2, 0, 5}, "forward");
  ExpectNear(forward->transform().forward(), {0, 0, 1}, "forward facing");
  ExpectNear(backward->transform().position(), {2, 0, 5}, "backward");
  ExpectNear(backward->transform().forward(), {0, 0, -1}, "backward facing");
}

TEST_F(SplineControllerTest, WithoutAPathTheObjectIsLeftAlone) {
  SplineController* rider = Rider(10.0f, 1.0f, 0.5f);
  rider->SetSpline(nullptr);
  rider->transform().SetPosition({7, 1, 7});
  Step(3);
  ExpectNear(rider->transform().position(), {7, 1, 7}, "unmoved");
  // Without a path the fraction does not advance either, in spite of the speed of 10.
  EXPECT_FLOAT_EQ(rider->position(), 0.5f);
}

}  // namespace
