// Debug drawing of arrows, crosses, points, rectangles, rays and cubes through the engine's debug
// lines (one frame in the scene view) and gizmos. A colour left out is (0, 0, 0, 0), "no colour",
// which most shapes draw white.
#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector.h"

class DebugShapeDrawer {
 public:
  // Only the shaft: a ray along the normalised direction, arrowLength long. Nothing for a zero
  // direction.
  static void DrawArrow(Engine::Vector3 origin, Engine::Vector3 direction, float arrowLength = 1.0f,
                        float arrowHeadLength = 0.2f, Engine::Color color = {});
  // An X in the x-y plane.
  static void DrawCross(Engine::Vector3 spot, float crossSize = 1.0f, Engine::Color color = {});
  // Four head rays at the end of the arrow, in the colour as given.
  static void DrawArrowEnd(Engine::Vector3 arrowEndPosition, Engine::Vector3 direction, Engine::Color color,
                           float arrowHeadLength = 0.25f, float arrowHeadAngle = 40.0f);
  // Draws nothing.
  static void DrawRectangle(Engine::Rect rectangle, Engine::Color color = {});
  // The outline at z = position.z + size.z / 2.
  static void DrawRectangle(Engine::Vector3 position, Engine::Vector3 size, Engine::Color color = {});
  // Six points around the position and fifteen lines between them.
  static void DrawPoint(Engine::Vector3 position, float size = 1.0f, Engine::Color color = {});
  static void DrawRay(Engine::Ray ray, float length = 1.0f, Engine::Color color = {}, float duration = 0.0f,
                      bool depthTest = true);
  static void DrawMarkerPoint(Engine::Vector3 position, float size, Engine::Color color);
  // Draws nothing.
  static void DrawBoundsMarker(Engine::Bounds bounds, Engine::Color color);
  // Draws nothing.
  static void DrawSolidRectangle(Engine::Vector3 position, Engine::Vector3 size, Engine::Color borderColor,
                                 Engine::Color solidColor);
  // The box's +z face, in the colour as given.
  static void DrawCube(Engine::Vector3 position, Engine::Color color, Engine::Vector3 size);
  // A cube in the transform's space (the gizmo matrix becomes its local-to-world matrix).
  static void DrawMarkerCube(const Engine::Transform& transform, Engine::Vector3 offset, Engine::Vector3 cubeSize,
                             bool wireOnly);
};
