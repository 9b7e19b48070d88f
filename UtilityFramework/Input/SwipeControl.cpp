/*
 * Touch or mouse input drives a small state machine held in _type. A press sets Start, the first
 * move far enough from the press replaces it with a direction, and the release sets End.
 * Directions are sought only in Start, so one drag gives at most one swipe until the next press.
 * Listeners are called inside SetType, before the calling method goes on.
 */
#include "UtilityFramework/Input/SwipeControl.h"

#include <fmt/format.h>

#include <cmath>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/UI/EventSystem.h"

using Engine::Vector3;

namespace {

// The drag is read on the ground plane turned 40 degrees about the vertical.
constexpr float kTurnDegrees = -40.0f;

Vector3 At(Engine::Vector2 position) { return {position.x, position.y, 0.0f}; }

}  // namespace

Engine::Event<ESwipeType>& SwipeControl::OnSwipeChanged() {
  static Engine::Event<ESwipeType> event;
  return event;
}

void SwipeControl::SetType(ESwipeType type) {
  _type = type;
  OnSwipeChanged().Invoke(type);
}

void SwipeControl::Update() {
  if (Engine::Application::isMobilePlatform()) {
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
      case Engine::TouchPhase::Began:
        TouchDown(At(touch.position));
        break;
      case Engine::TouchPhase::Moved:
        TouchMove(At(touch.position));
        break;
      case Engine::TouchPhase::Ended:
        TouchUp(At(touch.position));
        break;
      default:
        break;
    }
    return;
  }
  if (Engine::EventSystem::IsPointerOverGameObject()) return;
  const Vector3 position = Engine::Input::mousePosition();
  if (Engine::Input::GetMouseButtonDown(0))
    TouchDown(position);
  else if (Engine::Input::GetMouseButton(0))
    TouchMove(position);
  else if (Engine::Input::GetMouseButtonUp(0))
    TouchUp(position);
}

void SwipeControl::TouchDown(Vector3 position) {
  firstTouchPos = lastTouchPos = position;
  SetType(ESwipeType::Start);
}

void SwipeControl::TouchUp(Vector3 position) {
  // Both points collapse onto the release point, so no distance is left over from the finished
  // drag.
  firstTouchPos = lastTouchPos = position;
  SetType(ESwipeType::End);
}

void SwipeControl::TouchMove(Vector3 position) {
  // TouchDown puts the state back to Start with both points here, so the check below sees a zero
  // distance and reports no swipe yet.
  if (_type == ESwipeType::End) TouchDown(position);
  lastTouchPos = position;
  DetectSwipe();
}

void SwipeControl::DetectSwipe() {
  // Once a direction is set, later moves of the same drag stop here.
  if (_type != ESwipeType::Start) return;
  // Screen y is put on z so that a turn about the vertical axis mixes the two drag directions.
  const Vector3 diff{lastTouchPos.x - firstTouchPos.x, 0.0f, lastTouchPos.y - firstTouchPos.y};
  Engine::Log::Info(fmt::format("diff {0}", diff.ToString()));
  // A drag of 20 pixels along x becomes about 15.3 on x and 12.9 on z in size: x is larger and
  // above the threshold of 10, and its positive sign gives Left. A drag of 12 gives about 9.2 and
  // 7.7, so it is not yet a swipe.
  const Vector3 r = Engine::Quaternion::Euler(0.0f, kTurnDegrees, 0.0f) * diff;
  const float distanceX = std::fabs(r.x);
  const float distanceY = std::fabs(r.z);
  // The comparisons are strict: a drag with equal parts on both axes matches neither branch and
  // stays in Start for the next move.
  if (distanceX > thresHold && distanceX > distanceY)
    SetType(r.x < 0.0f ? ESwipeType::Right : ESwipeType::Left);
  else if (distanceY > distanceX && distanceY > thresHold)
    SetType(r.z < 0.0f ? ESwipeType::Up : ESwipeType::Down);
  else
    Engine::Log::Info("No Swipe Detected!");
  // Logged after SetType, so the type shown is the new one; the last diff is the turned vector,
  // unlike the raw one logged above.
  Engine::Log::Info(fmt::format("Swipe type {0} - firstTouchPos {1} - lastTouchPos {2} diff {3}",
                                Engine::Enum<ESwipeType>::Name(_type), firstTouchPos.ToString(),
                                lastTouchPos.ToString(), r.ToString()));
  Engine::Log::Info(fmt::format("distanceX {0} - distanceY {1}", distanceX, distanceY));
}
