// Extension helpers on the engine's 2- and 3-component vectors: component replacement, nearest
// points on axes and lines, angles, rotations and conversions. Angles are in degrees unless a
// name says radians; the angle getters measure from +x towards +y.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/Vector.h"

class VectorExtensions {
 public:
  // A copy in which every given component replaces the vector's own.
  static Engine::Vector3 With(Engine::Vector3 vector, std::optional<float> x = std::nullopt,
                              std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
  // A direction of length 1e-5 or less counts as none: the result is zero.
  static Engine::Vector3 NearestPointOnAxis(Engine::Vector3 axisDirection, Engine::Vector3 point,
                                            bool isNormalized = false);
  // A direction of length 1e-5 or less counts as none: the result is pointOnLine.
  static Engine::Vector3 NearestPointOnLine(Engine::Vector3 lineDirection, Engine::Vector3 point,
                                            Engine::Vector3 pointOnLine, bool isNormalized = false);
  // No component is NaN or infinite.
  static bool IsValid(Engine::Vector3 value);
  static float GetAngleInRadian(Engine::Vector2 from, Engine::Vector2 to);
  static float GetAngleInRadian(Engine::Vector3 from, Engine::Vector3 to);
  static float GetAngleInDegree(Engine::Vector2 from, Engine::Vector2 to);
  static float GetAngleInDegree(Engine::Vector3 from, Engine::Vector3 to);
  static float GetAngleInDegree(Engine::Vector2 v);
  static float GetAngleInDegree(Engine::Vector3 v);
  // Clockwise for a positive angle (x right, y up); z is kept.
  static Engine::Vector2 Rotate(Engine::Vector2 v, float angle);
  static Engine::Vector3 Rotate(Engine::Vector3 v, float angle);
  // Counter-clockwise for a positive angle: the opposite sense of Rotate.
  static Engine::Vector2 RotateSin(Engine::Vector2 vector, float angle);
  static std::vector<Engine::Vector3> ConvertArrayVector3(const std::vector<Engine::Vector2>& array);
  static std::vector<Engine::Vector2> ConvertArrayVector2(const std::vector<Engine::Vector3>& array);
  // Unit vector from self towards goal; equal points give NaN components (see IsValid).
  static Engine::Vector3 GetDirection(Engine::Vector3 self, Engine::Vector3 goal);
  static Engine::Vector2 GetVector2(Engine::Vector3 self);
};
