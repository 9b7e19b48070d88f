/*
 * Classifies a rectangle by comparing its minimum and maximum anchors with known layouts. The nine
 * single points are tried first, then the full stretch, then the two centred stretches; the first
 * match wins and whatever remains is Custom.
 */
#include "Shared/Utilities/UIAnchorUtils.h"

namespace Shared::Utilities {

UIAnchorUtils::AnchorType UIAnchorUtils::GetAnchorType(const Engine::RectTransform* rectangle) {
  using Engine::Vector2;
  if (!rectangle) return AnchorType::Custom;
  const Vector2 min = rectangle->anchorMin();
  const Vector2 max = rectangle->anchorMax();
  struct Point {
    Vector2 anchor;
    AnchorType type;
  };
  // Anchors are fractions of the parent, from (0, 0) at the bottom-left to (1, 1) at the
  // top-right. A point layout has both anchors on the same spot.
  static const Point kPoints[] = {
      {{0, 0}, AnchorType::BottomLeft},     {{0.5f, 0}, AnchorType::BottomCenter},   {{1, 0}, AnchorType::BottomRight},
      {{0, 0.5f}, AnchorType::MiddleLeft},  {{0.5f, 0.5f}, AnchorType::MiddleCenter}, {{1, 0.5f}, AnchorType::MiddleRight},
      {{0, 1}, AnchorType::TopLeft},        {{0.5f, 1}, AnchorType::TopCenter},      {{1, 1}, AnchorType::TopRight},
  };
  // Vector equality is the engine's approximate one; the stretch tests compare exactly.
  for (const Point& p : kPoints)
    if (min == p.anchor && max == p.anchor) return p.type;
  if (min == Vector2(0, 0) && max == Vector2(1, 1)) return AnchorType::Stretch;
  auto exact = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  // Only a stretch through the middle counts: (0, 0.5) to (1, 0.5) matches, while one along the
  // top edge, (0, 1) to (1, 1), ends as Custom.
  if (exact(min, {0, 0.5f}) && exact(max, {1, 0.5f})) return AnchorType::StretchHorizontally;
  if (exact(min, {0.5f, 0}) && exact(max, {0.5f, 1})) return AnchorType::StretchVertically;
  return AnchorType::Custom;
}

}  // namespace Shared::Utilities
