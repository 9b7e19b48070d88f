/*
 * Derives a rectangle from its parent's rectangle and keeps the local position in step with it.
 * Only the anchors, pivot and size delta are stored here; the anchored position is read back from
 * the local position, so whatever moves the transform changes it too. Shape setters copy the
 * layout, edit one part and hand it to SetLayout, which also re-places the rect transforms below.
 */
#include "Platform/Engine/UI/RectTransform.h"

#include <utility>
#include <vector>

#include "Platform/Engine/SceneObject.h"

namespace Engine {

namespace {

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Rect transforms below `t` whose rectangles follow t's (through rect-transform parents only),
// parents first, with their anchored positions.
void CollectDependents(const Transform& t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (Transform* child : t.children())
    if (auto* rt = dynamic_cast<RectTransform*>(child)) {
      // Recorded before the change: once the parent's rectangle differs, the same local position
      // would read as another anchored position.
      out.emplace_back(rt, rt->anchoredPosition());
      CollectDependents(*rt, out);
    }
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  RectTransform* rt = SceneObject::Create(std::move(name))->AddComponent<RectTransform>();
  // The parent comes first, because the zero anchored position set next is measured against the
  // parent's rectangle.
  if (parent) rt->SetParent(parent, false);
  rt->SetAnchoredPosition(Vector2::zero());
  return rt;
}

RectTransform& RectTransform::Of(SceneObject& object) { return *object.AddComponent<RectTransform>(); }

Rect RectTransform::ParentRect() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  // The pivot picks a point between the anchors. With anchors 0 and 0.5, pivot 0.5 and a parent
  // spanning -100..100, the anchor is 0.25 and the reference -50.
  Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
  return p.position() + Vector2::Scale(anchor, p.size());
}

Rect RectTransform::rect() const {
  // Recurses up through the rect-transform parents, so a size is computed on demand and never
  // stored.
  Vector2 size = Vector2::Scale(_anchorMax - _anchorMin, ParentRect().size()) + _sizeDelta;
  return Rect(-Vector2::Scale(_pivot, size), size);
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 p = localPosition();
  return Vector2{p.x, p.y} - AnchorReference();
}

void RectTransform::PlaceAt(Vector2 anchoredPosition) {
  Vector3 current = localPosition();
  Vector2 target = AnchorReference() + anchoredPosition;
  // Depth is kept, and an unchanged position is not written again.
  if (current.x != target.x || current.y != target.y) SetLocalPosition({target.x, target.y, current.z});
}

void RectTransform::SetLayout(const Layout& next) {
  bool shapeChanged = !Same(next.anchorMin, _anchorMin) || !Same(next.anchorMax, _anchorMax) ||
                      !Same(next.pivot, _pivot) || !Same(next.sizeDelta, _sizeDelta);
  std::vector<std::pair<RectTransform*, Vector2>> dependents;
  // Must run before the fields below change. A pure move skips it, since a rectangle's size and
  // pivot do not depend on where it is placed.
  if (shapeChanged) CollectDependents(*this, dependents);
  _anchorMin = next.anchorMin;
  _anchorMax = next.anchorMax;
  _pivot = next.pivot;
  _sizeDelta = next.sizeDelta;
  PlaceAt(next.anchoredPosition);
  // The rectangles above each dependent already reflect the new values here, so its saved anchored
  // position gives the new local position.
  for (auto& [rt, position] : dependents) rt->PlaceAt(position);
}

// The anchored position is carried over, so the rectangle moves with its new anchor reference
// instead of staying where it was.
void RectTransform::SetAnchorMin(Vector2 v) {
  Layout l = layout();
  l.anchorMin = v;
  SetLayout(l);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Layout l = layout();
  l.anchorMax = v;
  SetLayout(l);
}

void RectTransform::SetPivot(Vector2 v) {
  Layout l = layout();
  l.pivot = v;
  SetLayout(l);
}

void RectTransform::SetAnchoredPosition(Vector2 v) { PlaceAt(v); }

void RectTransform::SetSizeDelta(Vector2 v) {
  Layout l = layout();
  l.sizeDelta = v;
  SetLayout(l);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

// Moving one edge changes the size by the move and shifts the pivot by its share of it, so that
// the opposite edge stays where it is.
void RectTransform::SetOffsetMin(Vector2 v) {
  Layout l = layout();
  // For size 100, pivot 0.5 and a move of 10, the size becomes 90 and the pivot moves 5, so the
  // upper edge stays at 5 + 45 = 50.
  Vector2 shift = v - offsetMin();
  l.sizeDelta -= shift;
  l.anchoredPosition += Vector2::Scale(shift, Vector2::one() - _pivot);
  SetLayout(l);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Layout l = layout();
  Vector2 shift = v - offsetMax();
  l.sizeDelta += shift;
  l.anchoredPosition += Vector2::Scale(shift, _pivot);
  SetLayout(l);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Layout l = layout();
  // The anchors' span already supplies part of the size: a 400-wide parent with anchors 0 and 0.5
  // gives 200, so a size of 150 needs a delta of -50.
  l.sizeDelta[i] = size - ParentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
  SetLayout(l);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
          Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  Matrix4x4 toWorld = localToWorldMatrix();
  for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
  return corners;
}

}  // namespace Engine
