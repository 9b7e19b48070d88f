/*
 * Converts points between world space, the camera's viewport (0 to 1 across its rectangle) and
 * screen pixels, and derives picking rays and frustum planes. World and screen conversions are
 * chained through the viewport, with z carried along as the distance in front of the camera. Clip
 * distances are stored as given and corrected by Near and Far when read, so projections must use
 * those two and not the fields.
 */
#include "Platform/Engine/Camera.h"

#include <cmath>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"

namespace Engine {

namespace {

// A perspective projection needs a near plane in front of the eye, and either projection needs
// some depth between its planes.
constexpr float kMinPerspectiveNear = 0.01f;
constexpr float kMinPlaneGap = 0.01f;

// The plane a*x + b*y + c*z + d >= 0 of a row combination, normalised.
Plane PlaneOf(Vector4 row) {
  // Dividing the normal and the offset by the same length keeps the plane in place and makes its
  // distances true lengths.
  Vector3 n{row.x, row.y, row.z};
  float length = n.magnitude();
  Plane plane;
  // A row without a direction describes no plane and would divide by zero; the default plane is
  // returned.
  if (length <= 0.0f) return plane;
  plane.normal = n / length;
  plane.distance = row.w / length;
  return plane;
}

}  // namespace

// The first match in the runtime's component order wins; disabled or inactive cameras are passed
// over.
Camera* Camera::main() {
  for (Component* c : Runtime::Current().components()) {
    auto* camera = dynamic_cast<Camera*>(c);
    if (camera && camera->isActiveAndEnabled() && camera->CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

// The edges are clamped, not the size: a rectangle from -0.5 to 0.5 on a screen 1000 wide covers
// pixels 0 to 500.
Rect Camera::pixelRect() const {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  const float x0 = Mathf::Clamp01(_rect.xMin()), x1 = Mathf::Clamp01(_rect.xMax());
  const float y0 = Mathf::Clamp01(_rect.yMin()), y1 = Mathf::Clamp01(_rect.yMax());
  return Rect::MinMaxRect(x0 * width, y0 * height, x1 * width, y1 * height);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

// Kept below 180 degrees, where the tangent of the half angle has no finite value.
void Camera::SetFieldOfView(float degrees) {
  if (!std::isnan(degrees)) _fieldOfView = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

void Camera::SetOrthographicSize(float size) {
  if (!std::isnan(size)) _orthographicSize = Mathf::Max(size, 0.00001f);
}

// No check against the far plane, so the two can be set in either order.
void Camera::SetNearClipPlane(float distance) {
  if (std::isfinite(distance)) _near = distance;
}

void Camera::SetFarClipPlane(float distance) {
  if (std::isfinite(distance)) _far = distance;
}

// An orthographic view may start at or behind the camera, so its near distance is left alone.
float Camera::Near() const { return _orthographic ? _near : Mathf::Max(_near, kMinPerspectiveNear); }
// With near 5 and far 2 the far plane becomes 5.01, so the depth range is never empty or reversed.
float Camera::Far() const { return Mathf::Max(_far, Near() + kMinPlaneGap); }

// A set aspect wins over the pixel shape: 800 by 400 pixels give 2. An empty rectangle gives 1
// instead of a division by zero.
float Camera::aspect() const {
  if (_aspect > 0.0f) return _aspect;
  Rect pixels = pixelRect();
  return pixels.height > 0.0f && pixels.width > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
  if (aspect > 0.0f && std::isfinite(aspect)) _aspect = aspect;
}

// The orthographic size is half the height: size 5 at aspect 2 shows an area 20 wide and 10 high.
Matrix4x4 Camera::projectionMatrix() const {
  if (!_orthographic) return Matrix4x4::Perspective(_fieldOfView, aspect(), Near(), Far());
  const float halfWidth = _orthographicSize * aspect();
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, Near(), Far());
}

// The object's scale is left out, so scaling it neither zooms the view nor distorts depth.
Matrix4x4 Camera::cameraToWorldMatrix() const {
  return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

// Dividing by w gives -1 to 1 across the view, which is remapped to 0 to 1. The z returned is the
// view depth, not the projected one, so ViewportToWorldPoint can undo the conversion; it is
// negative behind the camera.
Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
  const Vector4 clip = projectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
  // A point in the camera's plane has no projection; it is taken as just in front.
  float w = clip.w;
  if (std::fabs(w) < 1e-7f) w = std::copysign(1e-7f, w);
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const float ndcX = point.x * 2.0f - 1.0f, ndcY = point.y * 2.0f - 1.0f;
  // Half the view's height at the point's depth.
  const float halfHeight =
      _orthographic ? _orthographicSize : std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f) * point.z;
  // At 90 degrees and depth 10 the half height is 10, so viewport y 0.75 lies 5 above the axis. In
  // perspective, depth 0 puts every point at the camera's position.
  const Vector3 view{ndcX * halfHeight * aspect(), ndcY * halfHeight, point.z};
  return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

// For a rectangle starting at pixel 200 and 400 wide, pixel 300 gives 0.25. The minimum of one
// pixel avoids dividing by zero.
Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = pixelRect();
  const float width = Mathf::Max(pixels.width, 1.0f), height = Mathf::Max(pixels.height, 1.0f);
  return {(point.x - pixels.x) / width, (point.y - pixels.y) / height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect pixels = pixelRect();
  return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

// Rays start on the near plane, so what lies between it and the camera is not hit. Orthographic
// rays are parallel; perspective rays fan out from the camera's position, and the depth of 1 used
// below affects only the length of the vector, not its direction.
Ray Camera::ViewportPointToRay(Vector3 point) const {
  const Vector3 origin = ViewportToWorldPoint({point.x, point.y, Near()});
  if (_orthographic) return Ray(origin, transform().rotation() * Vector3::forward());
  return Ray(origin, ViewportToWorldPoint({point.x, point.y, 1.0f}) - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
  return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

// A visible point has x, y and z between -w and w in clip space, and each bound is one plane: x >=
// -w becomes w + x >= 0. The normals point inwards. The order is left, right, bottom, top, near,
// far.
std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
  const Vector4 x = m.GetRow(0), y = m.GetRow(1), z = m.GetRow(2), w = m.GetRow(3);
  return {PlaneOf(w + x), PlaneOf(w - x), PlaneOf(w + y), PlaneOf(w - y), PlaneOf(w + z), PlaneOf(w - z)};
}

// If even this corner is behind one plane, the whole box is outside. With normal (1, 0, 0) through
// the origin, centre x -3 and extent 2 put the corner at -1, so the box is rejected. Touching a
// plane counts as inside. The test is conservative: a box outside near an edge of the frustum can
// still pass, and an empty list of planes accepts everything.
bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    // The box's corner furthest along the normal.
    const Vector3 corner{bounds.center.x + std::copysign(bounds.extents.x, plane.normal.x),
                         bounds.center.y + std::copysign(bounds.extents.y, plane.normal.y),
                         bounds.center.z + std::copysign(bounds.extents.z, plane.normal.z)};
    if (plane.GetDistanceToPoint(corner) < 0.0f) return false;
  }
  return true;
}

}  // namespace Engine
