// The host of the framework's shared routines: the installer's life-cycle behaviour.
#pragma once

#include "Shared/Core/LifeCycle/AppLifeCycle.h"

namespace Shared::Service::Schedule {

class SharedRoutineServiceExtensions {
 public:
  static Core::LifeCycle::AppLifeCycle* RoutineHost();
  static void SetRoutineHost(Core::LifeCycle::AppLifeCycle* host);
};

}  // namespace Shared::Service::Schedule
