// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors
// (fractions of the parent's size), a pivot, an anchored position and a size delta. The local
// position is kept where those put it, so a parent's resize moves its children along with their
// anchors; offsets (the rectangle's edges from its anchors) are another view of the same values.
#pragma once

#include <array>
#include <string>

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Transform.h"

namespace Engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT("Engine.RectTransform")

 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;

  // A new object with a rect transform under `parent`, at its anchors (anchored position zero).
  static RectTransform* Create(std::string name, Transform* parent = nullptr);
  // The object's rect transform; one takes the place of a plain transform on first use.
  static RectTransform& Of(SceneObject& object);

  // Both 0.5 by default: a fixed-size rectangle at the parent's centre.
  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  // Normalised over the own rectangle; the point the anchored position places.
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  // The pivot's offset from the point the anchors give it.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  // The size beyond the anchors' span (the whole size when the anchors meet); 100 x 100 at first.
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  // Keeps the anchors and changes the size delta so that the size along `axis` is `size`.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In local space, with the pivot at the origin.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

 private:
  struct Layout {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  };
  Layout layout() const { return {_anchorMin, _anchorMax, _pivot, _sizeDelta, anchoredPosition()}; }
  void SetLayout(const Layout& next);
  // The parent's rectangle in its local space; empty at the origin under a plain transform.
  Rect ParentRect() const;
  // Where the pivot sits, in the parent's space, when the anchored position is zero.
  Vector2 AnchorReference() const;
  void PlaceAt(Vector2 anchoredPosition);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace Engine
