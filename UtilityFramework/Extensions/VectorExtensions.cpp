/*
 * Computes projections, angles, rotations and conversions on vectors taken by value or const
 * reference, so the caller's data never changes and no state is kept. The two-point degree getters
 * scale the result of the radian ones, and the three-component Rotate hands x and y to the
 * two-component one.
 */
#include "UtilityFramework/Extensions/VectorExtensions.h"

#include <cmath>

#include "UtilityFramework/Maths/MathUtils.h"

using Engine::Vector2;
using Engine::Vector3;

Vector3 VectorExtensions::With(Vector3 vector, std::optional<float> x, std::optional<float> y,
                               std::optional<float> z) {
  // A component given as 0 still replaces the old one; only an absent one keeps it.
  return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

Vector3 VectorExtensions::NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
  // The projection needs unit length, since the direction enters twice: (2, 0, 0) passed as
  // normalized with point (3, 5, 0) gives x = 12, not 3.
  if (!isNormalized) axisDirection = axisDirection.normalized();
  return axisDirection * Vector3::Dot(point, axisDirection);
}

Vector3 VectorExtensions::NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                             bool isNormalized) {
  if (!isNormalized) lineDirection = lineDirection.normalized();
  // Projects the offset from pointOnLine, then adds that point back. The line has no ends, so the
  // result may lie on either side of pointOnLine.
  return pointOnLine + lineDirection * Vector3::Dot(point - pointOnLine, lineDirection);
}

bool VectorExtensions::IsValid(Vector3 value) {
  return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// Using atan2 keeps the quadrant, with results from -pi to pi, and copes with a vertical
// direction: (1, 1) to (1, 3) gives pi/2.
float VectorExtensions::GetAngleInRadian(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

// Only the x-y plane counts; a difference in z does not affect the angle.
float VectorExtensions::GetAngleInRadian(Vector3 from, Vector3 to) { return std::atan2(to.y - from.y, to.x - from.x); }

float VectorExtensions::GetAngleInDegree(Vector2 from, Vector2 to) {
  return GetAngleInRadian(from, to) * MathUtils::kRad2Deg;
}

float VectorExtensions::GetAngleInDegree(Vector3 from, Vector3 to) {
  return GetAngleInRadian(from, to) * MathUtils::kRad2Deg;
}

float VectorExtensions::GetAngleInDegree(Vector2 v) { return std::atan2(v.y, v.x) * MathUtils::kRad2Deg; }

float VectorExtensions::GetAngleInDegree(Vector3 v) { return std::atan2(v.y, v.x) * MathUtils::kRad2Deg; }

Vector2 VectorExtensions::Rotate(Vector2 v, float angle) {
  float a = angle * MathUtils::kDeg2Rad;
  float c = std::cos(a), s = std::sin(a);
  // For (1, 0) and 90 degrees, c is about 0 and s is 1, giving (0, -1).
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

Vector3 VectorExtensions::Rotate(Vector3 v, float angle) {
  Vector2 r = Rotate(Vector2{v.x, v.y}, angle);
  return {r.x, r.y, v.z};
}

Vector2 VectorExtensions::RotateSin(Vector2 vector, float angle) {
  float a = angle * MathUtils::kDeg2Rad;
  float c = std::cos(a), s = std::sin(a);
  // The sine signs are swapped against Rotate, so (1, 0) and 90 degrees give (0, 1).
  return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

std::vector<Vector3> VectorExtensions::ConvertArrayVector3(const std::vector<Vector2>& array) {
  std::vector<Vector3> out;
  out.reserve(array.size());
  for (Vector2 v : array) out.emplace_back(v.x, v.y, 0.0f);
  return out;
}

std::vector<Vector2> VectorExtensions::ConvertArrayVector2(const std::vector<Vector3>& array) {
  std::vector<Vector2> out;
  out.reserve(array.size());
  for (Vector3 v : array) out.emplace_back(v.x, v.y);
  return out;
}

Vector3 VectorExtensions::GetDirection(Vector3 self, Vector3 goal) {
  Vector3 d = goal - self;
  // Divides by the magnitude directly, so points closer than the cut-off of normalized() still
  // give a direction.
  return d / d.magnitude();
}

Vector2 VectorExtensions::GetVector2(Vector3 self) { return {self.x, self.y}; }
