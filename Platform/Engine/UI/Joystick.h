// The on-screen stick: a finger pressed on its background and dragged gives a direction, the
// offset from the background's centre over its radius, at most 1 long; the handle follows it.
// Lifting the finger (or disabling the stick) recentres it.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
  ENGINE_COMPONENT("Engine.Joystick")

 public:
  // Length 0..1.
  Vector2 Direction() const { return _input; }
  float Horizontal() const { return _input.x; }
  float Vertical() const { return _input.y; }
  bool isPressed() const { return _pressed; }

  // The area the finger works in: the joystick's own rect transform unless set.
  RectTransform& background() const;
  void SetBackground(RectTransform* background) { _background = background; }
  // Moved to show the direction; optional.
  RectTransform* handle() const { return _handle.Get(); }
  void SetHandle(RectTransform* handle) { _handle = handle; }
  // How far the handle moves at full deflection, as a share of the background's radius.
  float handleRange() const { return _handleRange; }
  void SetHandleRange(float range) { _handleRange = Mathf::Max(range, 0.0f); }
  // Deflections shorter than this read as none.
  float deadZone() const { return _deadZone; }
  void SetDeadZone(float zone) { _deadZone = Mathf::Clamp01(zone); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  // The stick follows the finger from the press, without waiting for the drag threshold.
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

 protected:
  void OnDisable() override { Recentre(); }

 private:
  void Follow(const PointerEventData& eventData);
  void Recentre();
  void ShowHandle();

  Ref<RectTransform> _background;
  Ref<RectTransform> _handle;
  float _handleRange = 1.0f;
  float _deadZone = 0.0f;
  Vector2 _input;
  bool _pressed = false;
};

}  // namespace Engine
