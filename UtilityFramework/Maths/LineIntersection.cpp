/*
 * Finds the crossing by writing each line as y = m * x + c and solving for x, with separate paths
 * for a vertical line, which has no slope. Both overloads lead to the same calculation, and the
 * segment test comes last, on the point already found.
 */
#include "UtilityFramework/Maths/LineIntersection.h"

#include <cmath>

using Engine::Vector2;

bool LineIntersection::FindIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                        bool checkOnInside, Vector2& point, float tolerance) {
  const float T = tolerance;
  // Cleared before any return, so a false result never leaves an old point behind.
  point = Vector2::zero();
  const bool vertical1 = std::fabs(x1 - x2) < T, vertical2 = std::fabs(x3 - x4) < T;
  const bool horizontal1 = std::fabs(y1 - y2) < T, horizontal2 = std::fabs(y3 - y4) < T;
  // Equal lines have no single meeting point, nor do parallel ones.
  if ((vertical1 && vertical2) || (horizontal1 && horizontal2)) return false;

  float x = 0.0f, y = 0.0f;
  if (vertical1) {
    float m2 = (y4 - y3) / (x4 - x3);
    float c2 = y3 - m2 * x3;
    x = x1;
    y = c2 + m2 * x1;
  } else if (vertical2) {
    float m1 = (y2 - y1) / (x2 - x1);
    float c1 = y1 - m1 * x1;
    x = x3;
    y = c1 + m1 * x3;
  } else {
    float m1 = (y2 - y1) / (x2 - x1);
    float c1 = y1 - m1 * x1;
    float m2 = (y4 - y3) / (x4 - x3);
    float c2 = y3 - m2 * x3;
    // For y = x and y = -x + 4 this is (0 - 4) / (-1 - 1) = 2, and y follows as 2.
    x = (c1 - c2) / (m2 - m1);
    y = c2 + m2 * x;
    // Also rejects other parallel lines, whose x comes out infinite or NaN.
    if (!(std::fabs(y - m1 * x - c1) < T && std::fabs(y - m2 * x - c2) < T)) return false;
  }
  if (checkOnInside && !(IsInsideLine(x1, y1, x2, y2, x, y, T) && IsInsideLine(x3, y3, x4, y4, x, y, T))) return false;
  point = {x, y};
  return true;
}

bool LineIntersection::FindIntersection(Vector2 point1, Vector2 point2, float x3, float y3, float x4, float y4,
                                        bool checkOnInside, Vector2& point, float tolerance) {
  return FindIntersection(point1.x, point1.y, point2.x, point2.y, x3, y3, x4, y4, checkOnInside, point, tolerance);
}

bool LineIntersection::IsInsideLine(float x1, float y1, float x2, float y2, float x, float y, float t) {
  // Both orders are tried because either end may have the larger coordinate.
  const bool insideX = (x >= x1 - t && x <= x2 + t) || (x >= x2 - t && x <= x1 + t);
  const bool insideY = (y >= y1 - t && y <= y2 + t) || (y >= y2 - t && y <= y1 + t);
  return insideX && insideY;
}
