/*
 * Maps points between the screen and a rectangle's local space by casting a ray at the rectangle's
 * plane. The conversions build on each other: ray, world point, local point, then the containment
 * test. The plane is unbounded, so a successful conversion does not mean that the point lies
 * inside the rectangle. Output points are zeroed first and stay zero on failure.
 */
#include "Platform/Engine/UI/RectTransformUtility.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

namespace {
// Overlay rays start in front of the screen plane so that elements moved slightly towards the
// viewer are still met.
constexpr float kOverlayRayStart = -100.0f;
}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera) return camera->ScreenPointToRay(screenPoint);
  return Ray({screenPoint.x, screenPoint.y, kOverlayRayStart}, Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  worldPoint = Vector3::zero();
  Ray ray = ScreenPointToRay(camera, screenPoint);
  // Built from the transform's rotation and position, so tilted rectangles work; the plane passes
  // through the pivot.
  Plane plane(rect.rotation() * Vector3::back(), rect.position());
  float distance = 0.0f;
  if (!plane.Raycast(ray, distance)) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  localPoint = Vector2::zero();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // The depth is dropped: a point on the plane has a local z of about zero.
  localPoint = rect.InverseTransformPoint(world);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (camera) return camera->WorldToScreenPoint(worldPoint);
  return {worldPoint.x, worldPoint.y};
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform& rect, const Canvas& canvas) {
  const Camera* camera = canvas.eventCamera();
  // Corners 0 and 2 are the bottom-left and top-right, which is why the loop below indexes by i *
  // 2.
  const std::array<Vector3, 4> corners = rect.GetWorldCorners();
  Vector2 snapped[2];
  for (int i = 0; i < 2; ++i) {
    Vector2 screen = WorldToScreenPoint(camera, corners[i * 2]);
    // Rounding has to happen in screen space, where whole numbers are pixels: a corner at (10.4,
    // 20.6) snaps to (10, 21) before it is mapped back.
    screen = {Mathf::Round(screen.x), Mathf::Round(screen.y)};
    // One failed corner drops the whole adjustment, so a snapped corner is never paired with an
    // unsnapped one.
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, snapped[i])) return rect.rect();
  }
  return Rect::MinMaxRect(snapped[0].x, snapped[0].y, snapped[1].x, snapped[1].y);
}

}  // namespace Engine
