/*
 * Measures the drag between press and release and raises the swipe or press event from its length.
 * The press only stores the start point, read from the input and not from the event data. The
 * release does the rest in a fixed order, since the swipe event passes on the direction worked out
 * just before it.
 */
#include "UtilityFramework/UI/SwipeZone.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "UtilityFramework/Maths/MathUtils.h"

namespace {

Engine::Vector2 PointerPosition() {
  const Engine::Vector3 p = Engine::Input::mousePosition();
  return {p.x, p.y};
}

}  // namespace

SwipeZone::ESwipeDirection SwipeZone::AngleToSwipeDirection(float angle) {
  if (angle < 45.0f || angle >= 315.0f) return ESwipeDirection::Right;
  if (angle < 135.0f) return ESwipeDirection::Up;
  if (angle < 225.0f) return ESwipeDirection::Left;
  return ESwipeDirection::Down;
}

void SwipeZone::Swipe() { _onZoneSwiped.Invoke(_swipeDirection); }

void SwipeZone::Press() { _onZonePressed.Invoke(); }

void SwipeZone::OnPointerDown(Engine::PointerEventData&) { _firstTouchPosition = PointerPosition(); }

void SwipeZone::OnPointerUp(Engine::PointerEventData&) {
  if (_lastPointerUpAt == Engine::Time::frameCount()) return;
  _destination = PointerPosition();
  _deltaSwipe = _destination - _firstTouchPosition;
  _length = _deltaSwipe.magnitude();
  if (_length > _minimalSwipeLength) {
    // A drag of (0, 80) is 80 long, past the default 50, and its angle of 90 gives Up.
    _angle = MathUtils::AngleBetween2D(_deltaSwipe, Engine::Vector2::right());
    _swipeDirection = AngleToSwipeDirection(_angle);
    Swipe();
  }
  // With the defaults, lengths from 10 to 50 raise neither event.
  if (_length < _maximumPressLength) Press();
  _lastPointerUpAt = Engine::Time::frameCount();
}
