#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"

#include "Platform/Engine/Object.h"

namespace Shared::Service::Schedule {

namespace {
Engine::Ref<Core::LifeCycle::AppLifeCycle>& Host() {
  static Engine::Ref<Core::LifeCycle::AppLifeCycle> host;
  return host;
}
}  // namespace

Core::LifeCycle::AppLifeCycle* SharedRoutineServiceExtensions::RoutineHost() { return Host().Get(); }
void SharedRoutineServiceExtensions::SetRoutineHost(Core::LifeCycle::AppLifeCycle* host) { Host() = host; }

}  // namespace Shared::Service::Schedule
