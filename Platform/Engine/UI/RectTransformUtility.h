// Mapping between screen points and UI rectangles. A null camera stands for an overlay canvas,
// whose world space is the screen's pixels; otherwise points go through the camera's rays.
#pragma once

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;

class RectTransformUtility {
 public:
  // The ray a screen point casts: the camera's, or straight into the screen for an overlay.
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
  // Where that ray meets the rectangle's plane; false when it runs parallel or away from it.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  // The same point in the rectangle's local space (pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  // The screen point of a world point: through the camera, or the point itself for an overlay.
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The rectangle (in its local space) with its bottom-left and top-right corners moved to the
  // nearest screen pixels of the canvas; the rect as it is where a corner cannot be mapped back.
  static Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas);
};

}  // namespace Engine
