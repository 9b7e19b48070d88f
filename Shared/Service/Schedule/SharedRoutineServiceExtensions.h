// The host of the framework's shared routines: the installer's life-cycle behaviour, on the
// persistent holder. Code that is not a scene behaviour runs its multi-frame work here.
#pragma once

#include <utility>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/LifeCycle/AppLifeCycle.h"

namespace Shared::Service::Schedule {

class SharedRoutineServiceExtensions {
 public:
  // The host; null until the installer sets it, and once it has been destroyed.
  static Core::LifeCycle::AppLifeCycle* RoutineHost();
  static void SetRoutineHost(Core::LifeCycle::AppLifeCycle* host);

  // Runs the routine on the host at once up to its first wait, then once per frame. An empty
  // handle, and nothing run, when there is no host.
  static Engine::RoutineHandle StartSharedRoutine(Engine::Routine routine);
  static void StopSharedRoutine(const Engine::RoutineHandle& handle);

  // The same operations under the names some callers use.
  static Engine::RoutineHandle StartSharedCoroutine(Engine::Routine routine) {
    return StartSharedRoutine(std::move(routine));
  }
  static void StopSharedCoroutine(const Engine::RoutineHandle& handle) { StopSharedRoutine(handle); }
};

using SharedCoroutineServiceExtensions = SharedRoutineServiceExtensions;

}  // namespace Shared::Service::Schedule
