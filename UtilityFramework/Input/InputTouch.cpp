/*
 * Every frame takes either the touch path or the mouse path and raises at most one event. Both
 * paths share _starPos, the point that hold offsets are measured from: a press sets it, a touch
 * then leaves it in place, and the mouse moves it along after each hold.
 */
#include "UtilityFramework/Input/InputTouch.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/EventSystem.h"

using Engine::Vector3;

Engine::Event<Vector3>& InputTouch::OnTouchDown() {
  static Engine::Event<Vector3> event;
  return event;
}

Engine::Event<Vector3>& InputTouch::OnTouchUp() {
  static Engine::Event<Vector3> event;
  return event;
}

Engine::Event<Vector3, Vector3>& InputTouch::OnTouchHold() {
  static Engine::Event<Vector3, Vector3> event;
  return event;
}

void InputTouch::Awake() { Engine::Scene::DontDestroyOnLoad(&sceneObject()); }

void InputTouch::Update() {
  if (Engine::Application::isMobilePlatform())
    UpdateTouches();
  else
    UpdateMouse();
}

void InputTouch::UpdateTouches() {
  for (const Engine::Touch& touch : Engine::Input::touches()) {
    // A finger on the UI is passed over and the next one tried; the returns below end the search
    // at the first finger that raises an event.
    if (Engine::EventSystem::IsPointerOverGameObject(touch.fingerId)) continue;
    const Vector3 position{touch.position.x, touch.position.y, 0.0f};
    switch (touch.phase) {
      case Engine::TouchPhase::Began:
        _starPos = position;
        OnTouchDown().Invoke(position);
        return;
      case Engine::TouchPhase::Moved:
      case Engine::TouchPhase::Stationary:
        OnTouchHold().Invoke(position, Offset(position));
        return;
      case Engine::TouchPhase::Ended:
        OnTouchUp().Invoke(position);
        return;
      case Engine::TouchPhase::Canceled:
        // Leaves only the switch: a cancelled touch raises nothing, and the loop goes on to the
        // next finger.
        break;
    }
  }
}

void InputTouch::UpdateMouse() {
  if (Engine::EventSystem::IsPointerOverGameObject()) return;
  const Vector3 position = Engine::Input::mousePosition();
  // One event a frame, as with touches: the press is not also a hold.
  if (Engine::Input::GetMouseButtonDown(0)) {
    _starPos = position;
    OnTouchDown().Invoke(position);
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    OnTouchUp().Invoke(position);
  } else if (Engine::Input::GetMouseButton(0)) {
    OnTouchHold().Invoke(position, Offset(position));
    // Must follow the hold event, or the offset would be zero. With a press at x 100 and frames at
    // 110 and 125, the mouse reports 10 and then 15, where a touch would report 10 and then 25.
    _starPos = position;
  }
}

// Screen y becomes z, so an upward drag points along the ground plane and the height stays 0.
Vector3 InputTouch::Offset(Vector3 position) const { return {position.x - _starPos.x, 0.0f, position.y - _starPos.y}; }
