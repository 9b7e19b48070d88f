/*
 * Keeps one process-wide reference to the behaviour that runs shared routines, and sends starts
 * and stops to whichever host is set at the time of the call.
 */
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"

#include "Platform/Engine/Object.h"

namespace Shared::Service::Schedule {

namespace {
Engine::Ref<Core::LifeCycle::AppLifeCycle>& Host() {
  // Built on first use, so it is ready even if the host is set during static initialisation.
  static Engine::Ref<Core::LifeCycle::AppLifeCycle> host;
  return host;
}
}  // namespace

Core::LifeCycle::AppLifeCycle* SharedRoutineServiceExtensions::RoutineHost() { return Host().Get(); }
void SharedRoutineServiceExtensions::SetRoutineHost(Core::LifeCycle::AppLifeCycle* host) { Host() = host; }

Engine::RoutineHandle SharedRoutineServiceExtensions::StartSharedRoutine(Engine::Routine routine) {
  Core::LifeCycle::AppLifeCycle* host = RoutineHost();
  return host ? host->StartRoutine(std::move(routine)) : Engine::RoutineHandle{};
}

void SharedRoutineServiceExtensions::StopSharedRoutine(const Engine::RoutineHandle& handle) {
  // Without a host the request is silently ignored.
  if (Core::LifeCycle::AppLifeCycle* host = RoutineHost()) host->StopRoutine(handle);
}

}  // namespace Shared::Service::Schedule
