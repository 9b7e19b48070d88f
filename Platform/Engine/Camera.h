// Cameras as state and projection maths; nothing is drawn. View space looks along the camera's
// +z (the convention of Matrix4x4::Perspective and Ortho), so a point's depth is its distance
// along the camera's forward. Viewport points run 0..1 over the camera's viewport rect from its
// bottom-left corner; screen points are pixels of Engine::Screen, from the bottom-left corner.
#pragma once

#include <array>
#include <span>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Matrix4x4.h"

namespace Engine {

class Camera : public Behaviour {
  ENGINE_COMPONENT("Engine.Camera")

 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";
  // The first active and enabled camera, in creation order, whose object is tagged "MainCamera";
  // null when there is none.
  static Camera* main();

  // The normalised viewport; the part inside 0..1 is used.
  Rect rect() const { return _rect; }
  void SetRect(Rect rect) { _rect = rect; }
  // The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Vertical, in degrees (clamped to 0.00001..179).
  float fieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees);
  bool orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  // Half the viewport's height in world units (at least 0.00001).
  float orthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size);
  // A perspective camera's near plane is at least 0.01 away; the far plane lies beyond the near
  // one. Projections widen planes set closer than that.
  float nearClipPlane() const { return _near; }
  void SetNearClipPlane(float distance);
  float farClipPlane() const { return _far; }
  void SetFarClipPlane(float distance);
  // Width over height of the viewport in pixels, unless set; 1 for a viewport without height.
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { _aspect = 0.0f; }

  // Layers drawn, one bit per layer; all by default.
  int cullingMask() const { return _cullingMask; }
  void SetCullingMask(int mask) { _cullingMask = mask; }
  Color backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }
  // Cameras draw in increasing depth.
  float depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }

  Matrix4x4 projectionMatrix() const;
  // From world space to view space; ignores the transform's scale.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // x and y in pixels, z the depth in world units.
  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 WorldToViewportPoint(Vector3 position) const;
  // `point.z` is the depth in world units.
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  // From the near plane through the point (z is ignored).
  Ray ScreenPointToRay(Vector3 point) const;
  Ray ViewportPointToRay(Vector3 point) const;

 private:
  // The clip planes the projection uses.
  float Near() const;
  float Far() const;

  Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
  float _fieldOfView = 60.0f;
  bool _orthographic = false;
  float _orthographicSize = 5.0f;
  float _near = 0.3f;
  float _far = 1000.0f;
  float _aspect = 0.0f;  // 0: from the viewport
  int _cullingMask = -1;
  Color _backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  float _depth = 0.0f;
};

class GeometryUtility {
 public:
  // Left, right, bottom, top, near and far planes, normals pointing into the frustum.
  static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
  // Of a world-to-clip matrix (projection times world-to-camera), clip depth -1..1.
  static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToClip);
  // True unless the box lies wholly on the outer side of one of the planes (conservative: a box
  // near a frustum corner may pass while outside).
  static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace Engine
