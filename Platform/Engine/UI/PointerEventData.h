// What the event system tells the elements a pointer (a finger) acts on, and the interfaces a
// behaviour implements to hear it. Handlers run in the input step of the frame; the handles in
// the data read absent once their objects are gone.
#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Camera;
class Graphic;
class SceneObject;

// One element under a screen point.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Graphic> graphic;
  // The camera the element's canvas is seen through; empty for an overlay canvas.
  Ref<Camera> eventCamera;
  int sortingOrder = 0;
  // Drawing order within the canvas: higher is drawn later, on top.
  int depth = 0;
  // Along the camera's ray; 0 on an overlay canvas.
  float distance = 0.0f;
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  // The finger's id.
  int pointerId = 0;
  Vector2 position;
  // Since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object the pointer is over (that heard the enter event).
  Ref<SceneObject> pointerEnter;
  // The object that took the press (down or click handler), and the one first hit by it.
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  // The object that drags with this pointer.
  Ref<SceneObject> pointerDrag;
  bool dragging = false;
  // Still a click when released over the pressed object; a drag by another object ends that.
  bool eligibleForClick = false;
  // A drag starts only once the pointer has moved the event system's threshold from the press.
  bool useDragThreshold = true;

  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// At the press, to the object that would drag (before any drag starts).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
