// Debug lines and gizmo shapes, recorded instead of drawn. A shape stays in the record for the
// frame it was drawn in and, with a duration, until that much scaled time has passed; older
// shapes are dropped at the end of each frame, so a long run does not pile them up.
#pragma once

#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

enum class DebugShapeKind { Line, Ray, Sphere, WireSphere, Cube, WireCube };

struct DebugShape {
  DebugShapeKind kind = DebugShapeKind::Line;
  Vector3 start;        // lines and rays; the centre of spheres and cubes
  Vector3 end;          // lines and rays (a ray's start plus its direction)
  Vector3 size;         // cubes
  float radius = 0.0f;  // spheres
  Color color = Color::white();
  float duration = 0.0f;
  bool gizmo = false;
  int frame = 0;
  double time = 0.0;  // scaled time when drawn
  // Hidden behind scene geometry (lines and rays).
  bool depthTest = true;
  // The gizmo matrix the shape was drawn with (gizmos only).
  Matrix4x4 matrix = Matrix4x4::identity();
};

class Debug {
 public:
  static void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0.0f);
  // From `start` to `start + direction`.
  static void DrawRay(Vector3 start, Vector3 direction, Color color = Color::white(), float duration = 0.0f,
                      bool depthTest = true);
};

// Shapes in the colour and matrix last set (white and the identity at first).
class Gizmos {
 public:
  static Color color();
  static void SetColor(Color color);
  static Matrix4x4 matrix();
  static void SetMatrix(const Matrix4x4& matrix);
  static void DrawLine(Vector3 from, Vector3 to);
  static void DrawRay(Vector3 from, Vector3 direction);
  static void DrawSphere(Vector3 center, float radius);
  static void DrawWireSphere(Vector3 center, float radius);
  static void DrawCube(Vector3 center, Vector3 size);
  static void DrawWireCube(Vector3 center, Vector3 size);
};

// The record of what was drawn, oldest first.
class DebugDrawing {
 public:
  static const std::vector<DebugShape>& shapes();
  static void Clear();
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::DebugShapeKind, Line, Ray, Sphere, WireSphere, Cube, WireCube)
