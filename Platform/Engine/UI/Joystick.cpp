/*
 * Turns a finger's screen position into a direction and moves the handle to match. A press and
 * each drag after it recompute the direction from the current position alone, so no error builds
 * up between events. Release and disabling share one reset, after which drags are ignored until
 * the next press.
 */
#include "Platform/Engine/UI/Joystick.h"

#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

namespace Engine {

RectTransform& Joystick::background() const {
  if (RectTransform* b = _background.Get()) return *b;
  return RectTransform::Of(sceneObject());
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
  _pressed = true;
  Follow(eventData);
}

void Joystick::OnDrag(PointerEventData& eventData) {
  if (_pressed) Follow(eventData);
}

void Joystick::OnPointerUp(PointerEventData&) { Recentre(); }

void Joystick::Follow(const PointerEventData& eventData) {
  const RectTransform& area = background();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera(),
                                                                local))
    return;
  Rect r = area.rect();
  Vector2 radius = r.size() * 0.5f;
  // Guards the divisions below: a background without area leaves the last direction in place.
  if (!(radius.x > 0.0f && radius.y > 0.0f)) return;
  Vector2 offset = local - r.center();
  Vector2 input{offset.x / radius.x, offset.y / radius.y};
  float length = input.magnitude();
  // Each axis is scaled by its own radius, so (3, 4) becomes (0.6, 0.8), while a length of 0.1
  // under a dead zone of 0.2 reads as zero.
  if (length < _deadZone)
    input = Vector2::zero();
  else if (length > 1.0f)
    input = input / length;
  _input = input;
  ShowHandle();
}

void Joystick::Recentre() {
  _pressed = false;
  _input = Vector2::zero();
  ShowHandle();
}

void Joystick::ShowHandle() {
  RectTransform* h = _handle.Get();
  if (!h) return;
  Vector2 radius = background().rect().size() * 0.5f;
  h->SetAnchoredPosition(Vector2::Scale(_input, radius) * _handleRange);
}

}  // namespace Engine
