// Delayed actions on a behaviour: each starts a RoutineHelper routine on it and returns its
// handle, or starts nothing (empty handle, the action never runs) when the behaviour is absent
// or not active and enabled. Deactivating or destroying the behaviour's object cancels the
// action; disabling only the behaviour does not.
#pragma once

#include <functional>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Routine.h"

class BehaviourExtension {
 public:
  using Action = std::function<void()>;

  // Seconds of scaled time; 0 or less runs the action in the next frame.
  static Engine::RoutineHandle InvokeDelay(Engine::Behaviour* behaviour, float delay, Action action);
  // Seconds of real time.
  static Engine::RoutineHandle InvokeDelayRealtime(Engine::Behaviour* behaviour, float delay, Action action);
  // Frames; 0 or less runs the action before the call returns.
  static Engine::RoutineHandle InvokeDelayFrame(Engine::Behaviour* behaviour, int frameCount, Action action);
  // As soon as the predicate holds, testing it once per frame.
  static Engine::RoutineHandle InvokeDelayUntil(Engine::Behaviour* behaviour, std::function<bool()> predicate,
                                                Action action);
};
