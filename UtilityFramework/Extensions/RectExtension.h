// Overlap of rectangles, edges included.
#pragma once

#include "Platform/Engine/Geometry.h"

class RectExtension {
 public:
  // Rectangles that only touch intersect.
  static bool Intersects(const Engine::Rect& thisRectangle, const Engine::Rect& otherRectangle) {
    return thisRectangle.xMin() <= otherRectangle.xMax() && thisRectangle.xMax() >= otherRectangle.xMin() &&
           thisRectangle.yMin() <= otherRectangle.yMax() && thisRectangle.yMax() >= otherRectangle.yMin();
  }
};
