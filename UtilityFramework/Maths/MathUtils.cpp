/*
 * Stateless helpers that take and return degrees and use radians only around the trigonometric
 * calls. The distance to a line is built on the projection, whose clamping makes it the distance
 * to the segment. The angle functions differ in zero direction and turning sense, so their results
 * cannot be mixed freely.
 */
#include "UtilityFramework/Maths/MathUtils.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

float MathUtils::Remap(float x, float A, float B, float C, float D) { return C + (x - A) / (B - A) * (D - C); }

float MathUtils::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
  // An angle within one turn is not wrapped: with limits -45 and 45, 350 gives 45 and not -10.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Mathf::Clamp(angle, minimumAngle, maximumAngle);
}

float MathUtils::AngleBetween2D(Vector2 vectorA, Vector2 vectorB) {
  float m = std::sqrt(vectorA.sqrMagnitude() * vectorB.sqrMagnitude());
  // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamp.
  float angle = m < 1e-15f ? 0.0f
                           : std::acos(Mathf::Clamp(Vector2::Dot(vectorA, vectorB) / m, -1.0f, 1.0f)) * kRad2Deg;
  // b counter-clockwise of a: the clockwise way round is the long one.
  if (vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0.0f) return 360.0f - angle;
  return angle;
}

// Passing x first makes +y the zero direction, so (1, 0) gives 90.
float MathUtils::Vector2ToAngle(Vector2 v) { return std::atan2(v.x, v.y) * kRad2Deg; }

Vector2 MathUtils::FloatToVector2(float angle) {
  float a = angle * kDeg2Rad;
  return {std::cos(a), std::sin(a)};
}

int MathUtils::ToAngle(int angle) {
  // The remainder keeps the sign of the dividend: -90 stays -90 and then becomes 270.
  int r = angle % 360;
  return r < 0 ? r + 360 : r;
}

float MathUtils::ToAngle(float angle) {
  float r = std::fmod(angle, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative remainder rounds up to a full turn, which is 0.
  return r >= 360.0f ? 0.0f : r;
}

Vector3 MathUtils::DirectionFromAngle(float angle) {
  float a = angle * kDeg2Rad;
  return {std::sin(a), 0.0f, std::cos(a)};
}

Vector3 MathUtils::DirectionFromAngle2D(float angle) {
  float a = angle * kDeg2Rad;
  return {std::cos(a), std::sin(a), 0.0f};
}

float MathUtils::DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  return Vector3::Distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

Vector3 MathUtils::ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  Vector3 d = lineEnd - lineStart;
  float len = d.magnitude();
  if (len > 1e-6f) d = d / len;
  // For a segment from (0, 0, 0) to (10, 0, 0) and the point (13, 4, 0), t drops from 13 to 10 and
  // the far end is returned. A zero-length segment gives t = 0, its start.
  float t = Mathf::Clamp(Vector3::Dot(point - lineStart, d), 0.0f, len);
  return lineStart + d * t;
}

float MathUtils::NormalizeFloat(float value, int fractNum) {
  float p = std::pow(10.0f, static_cast<float>(fractNum));
  float s = value * p;
  // 1.26 to one decimal becomes 12.6, then 13, then 1.3.
  int rounded = Mathf::ToIntSaturated(std::nearbyint(static_cast<double>(s)));
  return static_cast<float>(rounded) / p;
}

float MathUtils::GetAngle(Vector3 start, Vector3 end) {
  // Start minus end gives the direction of start as seen from end: an end straight along +x gives
  // 180.
  return std::atan2(start.z - end.z, start.x - end.x) * kRad2Deg;
}

float MathUtils::GetAngle(Vector2 start, Vector2 end) {
  return std::atan2(start.y - end.y, start.x - end.x) * kRad2Deg;
}
