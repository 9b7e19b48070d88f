// The start-up task routines: start a service's work, then wait for it according to the task's
// settings (not at all, up to a time-out on the real-time clock, or to the end).
#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/Async/IAsyncOperation.h"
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

  // The two halves of a one-service task, for callers that keep the operation: Start calls
  // Initialize (an exception is logged with the task's name and gives none); Await waits for the
  // operation as the task's settings say.
  static std::shared_ptr<Core::Async::IAsyncOperation<>> Start(IInitializable& service, const Config& config);
  static Engine::Routine Await(Config config, std::shared_ptr<Core::Async::IAsyncOperation<>> operation);
};

}  // namespace Shared::Core::Handler::Routine::Initializable
