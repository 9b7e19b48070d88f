/*
 * Forwards routines to the single host; without a host, the returned handle is empty.
 */
#include "UtilityFramework/Utils/StaticRoutineHost.h"

#include <utility>

Engine::RoutineHandle StaticRoutineHost::StartStaticRoutine(Engine::Routine routine) {
  StaticRoutineHost* host = I();
  return host ? host->StartRoutine(std::move(routine)) : Engine::RoutineHandle{};
}
