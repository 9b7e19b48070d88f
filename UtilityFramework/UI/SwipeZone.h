// A UI area that reports a release far enough from its press as a swipe in one of four
// directions, and one close to it as a press. Distances are in screen pixels.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/Vector.h"

class SwipeZone : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
  ENGINE_COMPONENT("SwipeZone")

 public:
  enum class ESwipeDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

  // Settings, set by the template.
  // Longer releases are swipes.
  float minimalSwipeLength() const { return _minimalSwipeLength; }
  void SetMinimalSwipeLength(float pixels) { _minimalSwipeLength = pixels; }
  // Shorter releases are presses.
  float maximumPressLength() const { return _maximumPressLength; }
  void SetMaximumPressLength(float pixels) { _maximumPressLength = pixels; }

  // Events.
  Engine::Event<>& OnZonePressed() { return _onZonePressed; }
  Engine::Event<ESwipeDirection>& OnZoneSwiped() { return _onZoneSwiped; }

  ESwipeDirection swipeDirection() const { return _swipeDirection; }

  // For a clockwise angle from the swipe to the right-pointing axis, in degrees (0 to 360): Right
  // below 45 or from 315, Up from 45, Left from 135, Down from 225.
  static ESwipeDirection AngleToSwipeDirection(float angle);
  // Raises OnZoneSwiped with the current direction.
  void Swipe();
  void Press();

  // The press and release positions are the pointer's (the first finger's) on the screen.
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  // A second release in the same frame is ignored.
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 private:
  float _minimalSwipeLength = 50.0f;
  float _maximumPressLength = 10.0f;
  Engine::Event<> _onZonePressed;
  Engine::Event<ESwipeDirection> _onZoneSwiped;
  Engine::Vector2 _firstTouchPosition;
  Engine::Vector2 _destination;
  Engine::Vector2 _deltaSwipe;
  float _length = 0.0f;
  float _angle = 0.0f;
  ESwipeDirection _swipeDirection = ESwipeDirection::None;
  int _lastPointerUpAt = -1;
};

ENGINE_ENUM_NAMES(SwipeZone::ESwipeDirection, None, Up, Down, Left, Right)
