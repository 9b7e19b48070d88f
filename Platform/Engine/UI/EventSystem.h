// Delivers the fingers' actions to UI elements, as pointer events to the behaviours that
// implement the handler interfaces: press, release and click, enter and exit, and drags. A
// pointer acts on the top-most element under it that takes raycasts (among root canvases by
// sorting order, then by drawing order within a canvas); a canvas group that does not block
// raycasts lets rays through. Handlers are looked up from the element hit towards the root, and
// every enabled handler of the object found hears the event. Also tells whether a pointer is over
// the UI, and keeps the selected object.
#pragma once

#include <vector>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/PointerEventData.h"

namespace Engine {

class EventSystem {
 public:
  // Everything under the screen point that takes raycasts, top-most first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  // Whether any current finger (or the given one) is over an element that takes raycasts.
  static bool IsPointerOverGameObject();
  static bool IsPointerOverGameObject(int pointerId);

  static SceneObject* currentSelectedGameObject();
  static void SetSelectedGameObject(SceneObject* selected);
  // Pixels a finger moves from its press before a drag begins.
  static int pixelDragThreshold();
  static void SetPixelDragThreshold(int pixels);

  // Internal: the input step hands over the frame's touches.
  static void ProcessTouches(const std::vector<Touch>& touches);
};

}  // namespace Engine
