// The start-up task routines: start a service's work, then wait for it according to the task's
// settings (not at all, up to a time-out on the real-time clock, or to the end).
#pragma once

#include <vector>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/Handler/Routine/Initializable/Config.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Core::Handler::Routine::Initializable {

class ConfigExtensions {
 public:
  // One service. The outcome is never looked at: failure and time-out end the task as success
  // does. A service whose Initialize throws is logged with the task's name and counts as ended.
  static Engine::Routine Handle(Config config, IInitializable* initializable);
  // Several services waited for together (null entries are skipped).
  static Engine::Routine Handle(Config config, std::vector<IInitializable*> initializables);
};

}  // namespace Shared::Core::Handler::Routine::Initializable
