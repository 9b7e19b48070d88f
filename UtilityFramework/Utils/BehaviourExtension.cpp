/*
 * Each function tests the behaviour with CanRun, then starts the matching RoutineHelper coroutine
 * on it. The waiting happens inside that coroutine, so nothing is kept here between calls.
 */
#include "UtilityFramework/Utils/BehaviourExtension.h"

#include <utility>

#include "UtilityFramework/Utils/RoutineHelper.h"

namespace {

// The null test has to come first, because the two calls after it go through the pointer.
bool CanRun(const Engine::Behaviour* behaviour) { return behaviour && behaviour->IsAlive() && behaviour->isActiveAndEnabled(); }

}  // namespace

Engine::RoutineHandle BehaviourExtension::InvokeDelay(Engine::Behaviour* behaviour, float delay, Action action) {
  if (!CanRun(behaviour)) return {};
  return behaviour->StartRoutine(RoutineHelper::CRDelayAction(delay, std::move(action)));
}

Engine::RoutineHandle BehaviourExtension::InvokeDelayRealtime(Engine::Behaviour* behaviour, float delay, Action action) {
  if (!CanRun(behaviour)) return {};
  return behaviour->StartRoutine(RoutineHelper::CRDelayRealtimeAction(delay, std::move(action)));
}

Engine::RoutineHandle BehaviourExtension::InvokeDelayFrame(Engine::Behaviour* behaviour, int frameCount, Action action) {
  if (!CanRun(behaviour)) return {};
  return behaviour->StartRoutine(RoutineHelper::CRDelayFrameAction(frameCount, std::move(action)));
}

Engine::RoutineHandle BehaviourExtension::InvokeDelayUntil(Engine::Behaviour* behaviour, std::function<bool()> predicate,
                                                           Action action) {
  if (!CanRun(behaviour)) return {};
  // Both callables move into by-value parameters, which live in the coroutine's frame, so the wait
  // does not depend on the caller's variables.
  return behaviour->StartRoutine(RoutineHelper::CRDelayUntilAction(std::move(predicate), std::move(action)));
}
