// Angle, remapping, projection and decimal-rounding helpers on the engine's float vectors.
// Angles are in degrees; each function keeps its own zero direction (see the comments).
#pragma once

#include "Platform/Engine/Vector.h"

class MathUtils {
 public:
  static constexpr float kRad2Deg = 57.29578f;
  static constexpr float kDeg2Rad = 0.017453292f;

  // C + (x - A) / (B - A) * (D - C), unclamped; A == B is the caller's concern.
  static float Remap(float x, float A, float B, float C, float D);
  // Wraps by one turn at most (below -360 or above 360), then clamps.
  static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
  // Clockwise angle from a to b, in [0, 360); 0 when either is (nearly) zero.
  static float AngleBetween2D(Engine::Vector2 vectorA, Engine::Vector2 vectorB);
  // Measured from +y towards +x, in (-180, 180].
  static float Vector2ToAngle(Engine::Vector2 v);
  static Engine::Vector2 FloatToVector2(float angle);
  // The angle in [0, 360).
  static int ToAngle(int angle);
  static float ToAngle(float angle);
  // Ground-plane direction: 0 degrees is +z, 90 degrees is +x.
  static Engine::Vector3 DirectionFromAngle(float angle);
  static Engine::Vector3 DirectionFromAngle2D(float angle);
  static float DistanceBetweenPointAndLine(Engine::Vector3 point, Engine::Vector3 lineStart, Engine::Vector3 lineEnd);
  // The point of the segment nearest to point.
  static Engine::Vector3 ProjectPointOnLine(Engine::Vector3 point, Engine::Vector3 lineStart, Engine::Vector3 lineEnd);
  // Rounded to fractNum decimals, halves to even; value * 10^fractNum saturates at the int range.
  static float NormalizeFloat(float value, int fractNum);
  // From +x towards +z; y is ignored.
  static float GetAngle(Engine::Vector3 start, Engine::Vector3 end);
  // From +x towards +y.
  static float GetAngle(Engine::Vector2 start, Engine::Vector2 end);
};
