// A component that narrows which points of its element's rectangle take rays (a shaped button).
#pragma once

#include "Platform/Engine/Vector.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // Whether a ray at the screen point through the camera (null for an overlay) may hit there.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine
