/*
 * Checks camera selection and the arithmetic between world, viewport and screen space, on a screen
 * 1080 wide and 1920 high. Expected values are either worked out by hand from the field of view or
 * size, or obtained by a round trip: a point is projected, then turned back into a ray or a world
 * point that must meet the original. The projected z carries the depth, and the way back depends
 * on it. The last test applies the same view volume to culling boxes.
 */
#include <gtest/gtest.h>

#include <array>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class CameraTest : public TestSupport::EngineTest {
 protected:
  // The tag, not the name, makes a camera a candidate for Camera::main, so passing false gives one
  // that must be passed over.
  Camera* MakeCamera(const char* name = "Main Camera", bool tagged = true) {
    SceneObject* o = SceneObject::Create(name);
    if (tagged) o->SetTag("MainCamera");
    return o->AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Distance from a point to the line of a ray, and how far along the ray it lies.
float DistanceToRay(const Ray& ray, Vector3 p, float& along) {
  // The dot product is a distance only because the ray's direction has unit length. A negative
  // value means the point lies behind the origin.
  along = Vector3::Dot(p - ray.origin, ray.direction);
  return Vector3::Distance(ray.GetPoint(along), p);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("ui", false);
  Camera* first = MakeCamera("first");
  Camera* second = MakeCamera("second");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->sceneObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Enabled again first, so that only its destruction can explain why no main camera is found. The
  // second camera is still inactive.
  first->SetEnabled(true);
  Destroy(&first->sceneObject());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, PerspectiveProjectsUpAndRightOntoTheScreen) {
  Camera* camera = MakeCamera();
  // At 90 degrees half the view height equals the depth, since tan 45 is 1.
  camera->SetFieldOfView(90.0f);
  const float aspect = camera->aspect();
  EXPECT_FLOAT_EQ(aspect, 1080.0f / 1920.0f);
  // At depth 5 the view spans +-5 vertically and +-5*aspect across.
  ExpectNear(camera->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5});
  ExpectNear(camera->WorldToViewportPoint({5 * aspect, 5, 5}), {1, 1, 5});
  // The x value is on the left edge and gives 0. The y value is a quarter of the way up from -5 to
  // 5, and 0.25 * 1920 = 480.
  ExpectNear(camera->WorldToScreenPoint({-5 * aspect, -2.5f, 5}), {0, 480, 5});
  // A viewport rect maps viewport points into its part of the screen.
  camera->SetRect({0.5f, 0.0f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
  // The centre of the right-hand lower quarter: x is (0.5 + 0.5 * 0.5) * 1080 = 810 and y is 0.5 *
  // 0.5 * 1920 = 480.
  ExpectNear(camera->ViewportToScreenPoint({0.5f, 0.5f, 1}), {810, 480, 1});
}

TEST_F(CameraTest, WorldToScreenPointAndScreenPointToRayAgreeForAPerspectiveCamera) {
  Camera* camera = MakeCamera();
  camera->transform().SetPosition({1, 2, -10});
  // Turning about all three axes, together with the offset position and partial rect, keeps a
  // swapped axis or a missed offset from cancelling out.
  camera->transform().SetRotation(Quaternion::Euler(15, -30, 5));
  camera->SetFieldOfView(50.0f);
  camera->SetRect({0.1f, 0.2f, 0.8f, 0.6f});
  const Vector3 position = camera->transform().position();
  const Vector3 forward = camera->transform().forward();

  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-3, 4, 2}, Vector3{2, -1, -4}, Vector3{-8, 3, 10}}) {
    SCOPED_TRACE(p.ToString());
    Vector3 screen = camera->WorldToScreenPoint(p);
    // Depth is measured along the forward axis and is not the straight distance to the camera.
    EXPECT_NEAR(screen.z, Vector3::Dot(p - position, forward), 1e-3f);
    Ray ray = camera->ScreenPointToRay(screen);
    float along = 0.0f;
    EXPECT_LT(DistanceToRay(ray, p, along), 1e-3f);
    EXPECT_GT(along, 0.0f);
    // The ray starts on the near plane.
    EXPECT_NEAR(Vector3::Dot(ray.origin - position, forward), camera->nearClipPlane(), 1e-4f);
    ExpectNear(camera->ScreenToWorldPoint(screen), p);
  }
  Vector3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0});
  ExpectNear(camera->ScreenPointToRay(centre).direction, forward, 1e-5f);
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheForwardAxis) {
  Camera* camera = MakeCamera();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(4.0f);
  camera->transform().SetPosition({0, 10, 0});
  camera->transform().SetRotation(Quaternion::Euler(90, 0, 0));  // looking down, +z up the screen
  // The orthographic size is half the view height, so the half width is 4 * 0.5625 = 2.25.
  const float halfWidth = 4.0f * camera->aspect();

  ExpectNear(camera->WorldToViewportPoint({halfWidth, 0, 4}), {1, 1, 10});
  Vector3 screen = camera->WorldToScreenPoint({1, 2, 3});
  Ray ray = camera->ScreenPointToRay(screen);
  ExpectNear(ray.direction, {0, -1, 0}, 1e-5f);
  // The ray starts straight above the point, lowered from the camera's height by the near
  // distance. Unlike in perspective, the origin moves with the pixel and the direction does not.
  ExpectNear(ray.origin, {1, 10 - camera->nearClipPlane(), 3});
  ExpectNear(camera->ScreenToWorldPoint(screen), {1, 2, 3});
}

TEST_F(CameraTest, FrustumPlanesCullBoxesOutsideTheView) {
  Camera* camera = MakeCamera();
  camera->SetFieldOfView(60.0f);
  camera->SetFarClipPlane(100.0f);
  auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
  // Normals point inwards: the view's centre line is inside every plane.
  for (const Plane& plane : planes) EXPECT_GT(plane.GetDistanceToPoint({0, 0, 50}), 0.0f);
  // Index 4 is the near plane, here at a distance of 0.3, and index 5 the far plane.
  EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 0.3f}), 0.0f, 1e-4f);
  EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 100}), 0.0f, 1e-2f);

  struct Case {
    Vector3 center;
    bool visible;
  };
  // At depth 10 the view reaches about 5.77 up (10 * tan 30) and 3.25 sideways. The last centre,
  // at 6.5, lies outside, but its box reaches back into view and must count as visible.
  for (Case c : {Case{{0, 0, 10}, true}, Case{{0, 0, -5}, false}, Case{{0, 0, 150}, false}, Case{{40, 0, 10}, false},
                 Case{{0, -30, 10}, false}, Case{{0, 6.5f, 10}, true}}) {
    SCOPED_TRACE(c.center.ToString());
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, {2, 2, 2})), c.visible);
  }
}

}  // namespace
