// Routines that wait and then run an action once. Each is created suspended; its first step
// (handing over the wait) runs when a behaviour starts it. An absent action is allowed.
#pragma once

#include <functional>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Routine.h"

class RoutineHelper {
 public:
  using Action = std::function<void()>;

  // `delay` seconds of scaled time; 0 or less means the next frame.
  static Engine::Routine CRDelayAction(float delay, Action action);
  // `delay` seconds of real time, whatever the time scale.
  static Engine::Routine CRDelayRealtimeAction(float delay, Action action);
  // `frameCount` frames; 0 or less runs the action inside the starting call.
  static Engine::Routine CRDelayFrameAction(int frameCount, Action action);
  // Until the predicate holds, tested once per frame from the next frame on.
  static Engine::Routine CRDelayUntilAction(std::function<bool()> predicate, Action action);
  // Ends after as many physics steps as `seconds` covers (rounded up); at once for 0 or less.
  // The behaviour takes no part.
  static Engine::Routine WaitSmoothlyForSeconds(Engine::Behaviour* behaviour, float seconds);
};
