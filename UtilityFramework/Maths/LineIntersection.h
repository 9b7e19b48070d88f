// The meeting point of two lines, or of two segments, in the plane, within a tolerance. Lines
// closer to vertical or horizontal than the tolerance are treated as exactly so.
#pragma once

#include "Platform/Engine/Vector.h"

class LineIntersection {
 public:
  static constexpr float kTolerance = 0.01f;

  // Line (or segment, with checkOnInside) 1 from (x1, y1) to (x2, y2), 2 from (x3, y3) to
  // (x4, y4). True with the meeting point; false with point set to zero for parallel or equal
  // lines, and with checkOnInside for a point outside either segment.
  static bool FindIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                               bool checkOnInside, Engine::Vector2& point, float tolerance = kTolerance);
  static bool FindIntersection(Engine::Vector2 point1, Engine::Vector2 point2, float x3, float y3, float x4, float y4,
                               bool checkOnInside, Engine::Vector2& point, float tolerance = kTolerance);
  // Whether (x, y) lies in the box spanned by the two ends, widened by t on every side.
  static bool IsInsideLine(float x1, float y1, float x2, float y2, float x, float y, float t);
};
