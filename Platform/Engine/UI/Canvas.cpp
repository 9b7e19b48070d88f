/*
 * Fits the rect transform of root screen-space canvases to the screen or to a camera's view. The
 * setters store their value and run UpdateLayout, which returns early for nested and world-space
 * canvases, so callers need not check first. Questions about scale and event camera are answered
 * from the outermost canvas, so nested canvases follow its settings.
 */
#include "Platform/Engine/UI/Canvas.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Writes only the parts that differ, by exact comparison, so laying out an unchanged canvas again
// leaves its transform untouched.
void SetWorldPose(Transform& t, Vector3 position, Quaternion rotation, float scale) {
  if (!Same(t.position(), position)) t.SetPosition(position);
  Quaternion r = t.rotation();
  if (r.x != rotation.x || r.y != rotation.y || r.z != rotation.z || r.w != rotation.w) t.SetRotation(rotation);
  if (!Same(t.localScale(), {scale, scale, scale})) t.SetLocalScale({scale, scale, scale});
}

}  // namespace

void Canvas::OnEnable() {
  Input::EnsureStep();
  UpdateLayout();
}

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  UpdateLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
  _worldCamera = camera;
  UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
  if (!std::isfinite(distance)) return;
  _planeDistance = distance;
  UpdateLayout();
}

float Canvas::scaleFactor() const { return rootCanvas()->_scaleFactor; }

void Canvas::SetScaleFactor(float factor) {
  // The negated comparison also rejects NaN. UpdateLayout divides by the factor, so it has to stay
  // positive and finite.
  if (!(factor > 0.0f) || std::isinf(factor)) return;
  _scaleFactor = factor;
  UpdateLayout();
}

bool Canvas::isRootCanvas() const {
  Transform* p = transform().parent();
  return !p || !p->sceneObject().GetComponentInParent<Canvas>(true);
}

const Canvas* Canvas::rootCanvas() const {
  // The walk goes on to the top of the hierarchy, so the last canvas found wins, whether or not it
  // is enabled.
  const Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->sceneObject().GetComponent<Canvas>()) root = c;
  return root;
}

Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(std::as_const(*this).rootCanvas()); }

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(sceneObject()); }

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera();
    case RenderMode::WorldSpace:
      return root->worldCamera() ? root->worldCamera() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdateLayout(bool useScaler) {
  if (!IsAlive() || _renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
  Rect pixels = camera ? camera->pixelRect()
                       : Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // The scaler's result overwrites a factor stored by SetScaleFactor. Passing useScaler as false
  // keeps the stored one.
  if (auto* scaler = GetComponent<CanvasScaler>(); useScaler && scaler && scaler->enabled())
    _scaleFactor = scaler->ComputeScaleFactor(pixels.size());
  const float factor = _scaleFactor;

  RectTransform& rt = rectTransform();
  // With both anchors on one point, the size delta is the canvas's whole size, independent of its
  // parent's.
  rt.SetAnchorMin(Vector2::zero());
  rt.SetAnchorMax(Vector2::zero());
  rt.SetPivot({0.5f, 0.5f});
  // A 1920x1080 screen at factor 2 gives 960x540 canvas units, and the scale of 2 set below
  // stretches them back over 1920x1080 pixels.
  rt.SetSizeDelta(pixels.size() / factor);
  if (!camera) {
    SetWorldPose(rt, {pixels.center().x, pixels.center().y, 0.0f}, Quaternion::identity(), factor);
    return;
  }
  // The canvas fills the camera's view at the plane distance.
  const float d = _planeDistance;
  Vector3 bottom = camera->ViewportToWorldPoint({0.5f, 0.0f, d});
  Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, d});
  // If the view is 10 world units high at the plane and 1000 pixels high, factor 2 gives 500
  // canvas units, so the scale is 10 / 500 = 0.02. A view without height gets scale 0 instead of a
  // division by zero.
  float unitsPerCanvasUnit = pixels.height > 0.0f ? (top - bottom).magnitude() / (pixels.height / factor) : 0.0f;
  SetWorldPose(rt, camera->ViewportToWorldPoint({0.5f, 0.5f, d}), camera->transform().rotation(), unitsPerCanvasUnit);
}

void Canvas::ForceUpdateCanvases() {
  // Gathered as references before any layout runs, then checked again one by one, so a canvas that
  // is gone by its turn is skipped.
  std::vector<Ref<Canvas>> canvases;
  for (Component* c : Runtime::Current().components())
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->isActiveAndEnabled()) canvases.emplace_back(canvas);
  for (auto& ref : canvases)
    if (Canvas* canvas = ref.Get()) canvas->UpdateLayout();
}

}  // namespace Engine
