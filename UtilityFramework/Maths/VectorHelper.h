// Vector rounding, random vectors and directions, rotation about a pivot and 2D segment
// intersection. Random draws go through the engine's generator.
#pragma once

#include <utility>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"

class VectorHelper {
 public:
  // Each component to the nearest integer, halves to even.
  static Engine::Vector3 RoundVector(Engine::Vector3 vector);
  static Engine::Vector2 RoundVector(Engine::Vector2 vector);
  // Each component uniform in [minimum, maximum] of that component, drawn x, then y, then z.
  static Engine::Vector2 RandomVector(Engine::Vector2 minimum, Engine::Vector2 maximum);
  static Engine::Vector3 RandomVector(Engine::Vector3 minimum, Engine::Vector3 maximum);
  // Unit vectors with components drawn from [0, 1]: the first quadrant (octant) only.
  static Engine::Vector2 GetRandomDirVector2();
  static Engine::Vector3 GetRandomDirVector3();
  // Counter-clockwise in the x-y plane; the result has z = 0.
  static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, float angle);
  // Euler angles in degrees (about z, then x, then y).
  static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Vector3 angle);
  static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                Engine::Quaternion angle);
  // Counter-clockwise.
  static Engine::Vector2 RotateVector2(Engine::Vector2 vector, float angle);
  template <class T>
  static void Swap(T& lhs, T& rhs) {
    using std::swap;
    swap(lhs, rhs);
  }
  static bool Approximately(float a, float b, float tolerance = 1e-5f);
  static float CrossProduct2D(Engine::Vector2 a, Engine::Vector2 b);
  // True with the meeting point when the segments meet (the middle of the overlap for collinear
  // overlapping ones); otherwise false with intersection set to zero.
  static bool IntersectLineSegments2D(Engine::Vector2 p1start, Engine::Vector2 p1end, Engine::Vector2 p2start,
                                      Engine::Vector2 p2end, Engine::Vector2& intersection);
};
