/*
 * Reads and writes the layout fields of UI rectangles passed in by the caller, keeping no state of
 * its own. The conversions only read a rectangle; the setters change anchors, pivot, offsets or
 * size delta. Offsets and size delta are measured from the anchors, so a setter's visible effect
 * depends on the anchors in force.
 */
#include "UtilityFramework/Extensions/UIRectExtension.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

Vector3 UIRectExtension::WorldToCanvasPoint(const RectTransform& rt, Vector3 objectTransformPosition) {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) {
    Engine::Log::Error("UIRectExtension.WorldToCanvasPoint: no main camera");
    return Vector3::zero();
  }
  const Vector3 v = camera->WorldToViewportPoint(objectTransformPosition);
  const Vector2 size = rt.sizeDelta();
  // Viewport coordinates run from 0 to 1 from the lower left, so half the size is taken off to
  // measure from the centre: (0.75, 0.5) on 800 by 600 gives (200, 0).
  return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f, 0.0f};
}

Vector2 UIRectExtension::CanvasToWorldPoint(const RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  return {c[0].x + (c[3].x - c[0].x) / 2.0f, c[0].y + (c[2].y - c[3].y) / 2.0f};
}

Engine::Rect UIRectExtension::CanvasToScreenSpace(const RectTransform& rt) {
  // This is the pivot's position, with world units taken as pixels: y 200 on a screen 1080 high
  // gives 880.
  const Vector3 position = rt.position();
  const Vector3 scale = rt.lossyScale();
  const Vector2 size = rt.rect().size();
  return {position.x, static_cast<float>(Engine::Screen::height()) - position.y, size.x * scale.x, size.y * scale.y};
}

void UIRectExtension::CopyUIRect(const RectTransform& from, RectTransform& to) {
  to.SetAnchorMin(from.anchorMin());
  to.SetAnchorMax(from.anchorMax());
  to.SetAnchoredPosition(from.anchoredPosition());
  to.SetSizeDelta(from.sizeDelta());
}

void UIRectExtension::SetPivotAndAnchors(RectTransform& trans, Vector2 aVec) {
  trans.SetPivot(aVec);
  trans.SetAnchorMin(aVec);
  trans.SetAnchorMax(aVec);
}

void UIRectExtension::SetSizeByWidth(RectTransform& rectTf, float width, float aspect) {
  // Size delta is the size itself only while the anchors coincide; width 200 with aspect 0.5 gives
  // height 100.
  rectTf.SetSizeDelta({width, width * aspect});
}

void UIRectExtension::SetSizeByHeight(RectTransform& rectTf, float height, float aspect) {
  // The aspect divides here, so it must not be 0.
  rectTf.SetSizeDelta({height / aspect, height});
}

void UIRectExtension::SetSize(RectTransform& trans, Vector2 newSize) {
  const Vector2 delta = newSize - trans.rect().size();
  const Vector2 pivot = trans.pivot();
  // The growth is split by the pivot: from width 100 to 140 with pivot x 0.25, the left edge moves
  // out by 10 and the right by 30. Working on offsets keeps this valid for stretched anchors too.
  trans.SetOffsetMin(trans.offsetMin() - Vector2::Scale(delta, pivot));
  trans.SetOffsetMax(trans.offsetMax() + Vector2::Scale(delta, Vector2::one() - pivot));
}

void UIRectExtension::SetLeft(RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.offsetMin().y}); }
// The upper-right offset grows outwards, so an inward margin of 20 is stored as -20; SetTop does
// the same.
void UIRectExtension::SetRight(RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.offsetMax().y}); }
void UIRectExtension::SetTop(RectTransform& rt, float top) { rt.SetOffsetMax({rt.offsetMax().x, -top}); }
void UIRectExtension::SetBottom(RectTransform& rt, float bottom) { rt.SetOffsetMin({rt.offsetMin().x, bottom}); }

void UIRectExtension::StretchFullParent(RectTransform& rt) {
  rt.SetLocalPosition(Vector3::zero());
  rt.SetLocalScale(Vector3::one());
  rt.SetAnchorMin(Vector2::zero());
  rt.SetAnchorMax(Vector2::one());
  // With the anchors on the parent's corners, zero offsets put the rectangle's own corners there,
  // whatever the pivot.
  rt.SetOffsetMin(Vector2::zero());
  rt.SetOffsetMax(Vector2::zero());
}

void UIRectExtension::SetCenter(RectTransform& rt) {
  // The anchored position is left as it is, so the pivot lands on the parent's centre only if that
  // is zero.
  rt.SetAnchorMin({0.5f, 0.5f});
  rt.SetAnchorMax({0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
}
