/*
 * Rotations about a pivot share one scheme: subtract the pivot, turn the offset, add the pivot
 * back. The segment test uses 2D cross products to find the position along each segment, and
 * treats collinear segments apart, as overlapping intervals. The random functions take one draw
 * per component from the generator.
 */
#include "UtilityFramework/Maths/VectorHelper.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Random.h"
#include "UtilityFramework/Extensions/VectorExtensions.h"

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Random;
using Engine::Vector2;
using Engine::Vector3;

Vector3 VectorHelper::RoundVector(Vector3 vector) {
  return {Mathf::Round(vector.x), Mathf::Round(vector.y), Mathf::Round(vector.z)};
}

Vector2 VectorHelper::RoundVector(Vector2 vector) { return {Mathf::Round(vector.x), Mathf::Round(vector.y)}; }

Vector2 VectorHelper::RandomVector(Vector2 minimum, Vector2 maximum) {
  float x = Random::Range(minimum.x, maximum.x);
  float y = Random::Range(minimum.y, maximum.y);
  return {x, y};
}

Vector3 VectorHelper::RandomVector(Vector3 minimum, Vector3 maximum) {
  float x = Random::Range(minimum.x, maximum.x);
  float y = Random::Range(minimum.y, maximum.y);
  float z = Random::Range(minimum.z, maximum.z);
  return {x, y, z};
}

Vector2 VectorHelper::GetRandomDirVector2() {
  float x = Random::value();
  float y = Random::value();
  // Normalizing points of a square favours directions near its diagonal over those near the axes.
  return Vector2{x, y}.normalized();
}

Vector3 VectorHelper::GetRandomDirVector3() {
  float x = Random::value();
  float y = Random::value();
  float z = Random::value();
  return Vector3{x, y, z}.normalized();
}

Vector3 VectorHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle) {
  // The point (3, 1) about (1, 1) has offset (2, 0); a quarter turn makes it (0, 2) and the result
  // (1, 3, 0).
  Vector2 rotated = RotateVector2(Vector2{point.x - pivot.x, point.y - pivot.y}, angle);
  return {rotated.x + pivot.x, rotated.y + pivot.y, 0.0f};
}

Vector3 VectorHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angle) {
  return RotatePointAroundPivot(point, pivot, Quaternion::Euler(angle));
}

Vector3 VectorHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion angle) {
  // The offset keeps its z here, unlike in the single-angle overload.
  return angle * (point - pivot) + pivot;
}

Vector2 VectorHelper::RotateVector2(Vector2 vector, float angle) {
  if (angle == 0.0f) return vector;
  return VectorExtensions::RotateSin(vector, angle);
}

bool VectorHelper::Approximately(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Positive when b lies counter-clockwise of a, 0 when they are parallel or either is zero.
float VectorHelper::CrossProduct2D(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool VectorHelper::IntersectLineSegments2D(Vector2 p1start, Vector2 p1end, Vector2 p2start, Vector2 p2end,
                                           Vector2& intersection) {
  constexpr float kEpsilon = 1e-5f;
  Vector2 d1 = p1end - p1start;
  Vector2 d2 = p2end - p2start;
  Vector2 w = p2start - p1start;
  float denom = CrossProduct2D(d1, d2);
  if (std::fabs(denom) > kEpsilon) {
    // At the crossing p1start + d1 * t equals p2start + d2 * u; a cross product with d2 removes u,
    // and one with d1 removes t. For (0, 0)-(4, 4) and (0, 4)-(4, 0), both are -16 / -32 = 0.5,
    // the point (2, 2).
    float t = CrossProduct2D(w, d2) / denom;
    float u = CrossProduct2D(w, d1) / denom;
    // The ends count, so segments that only touch still meet.
    if (t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f) {
      intersection = p1start + d1 * t;
      return true;
    }
  } else if (float c = d1.sqrMagnitude(); c > 0.0f && std::fabs(CrossProduct2D(w, d1)) <= kEpsilon) {
    // Collinear: place the second segment on the first as parameters t0..t1.
    float t0 = Vector2::Dot(w, d1) / c;
    float t1 = t0 + Vector2::Dot(d1, d2) / c;
    // A second segment running against the first gives t0 > t1, but the overlap test needs them
    // ascending.
    if (Vector2::Dot(d1, d2) < 0.0f) std::swap(t0, t1);
    if (t0 <= 1.0f && t1 >= 0.0f) {
      float f = Mathf::Max(t0, 0.0f);
      // For (0, 0)-(10, 0) and (14, 0)-(6, 0), t0 and t1 are 0.6 and 1.4, clipped to 0.6 and 1, so
      // f = 0.8 and the point is (8, 0).
      f += (Mathf::Min(t1, 1.0f) - f) / 2.0f;
      intersection = p1start + d1 * f;
      return true;
    }
  }
  intersection = Vector2::zero();
  return false;
}
