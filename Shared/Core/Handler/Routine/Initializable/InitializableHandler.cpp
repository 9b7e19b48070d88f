/*
 * Wraps start-up services and callbacks as tasks and runs them one by one. The chain awaits each
 * task's routine and measures real time around it, while a service task leaves starting and
 * waiting to ConfigExtensions. A task hands back no result, so the chain moves on the same way
 * whatever the outcome was.
 */
#include "Shared/Core/Handler/Routine/Initializable/InitializableHandler.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/TypeName.h"
#include "Shared/Core/Handler/Routine/Initializable/ConfigExtensions.h"

namespace Shared::Core::Handler::Routine::Initializable {

InitializableHandler::InitializableHandler(IInitializable* initializable, std::string_view fullTypeName, int timeout,
                                           bool isFreeTask)
    : _initializable(initializable) {
  _config.Name = std::string(Engine::ShortTypeName(fullTypeName));
  _config.TimeOut = timeout;
  _config.IsFreeTask = isFreeTask;
}

Engine::Routine InitializableHandler::Handle() {
  if (!_initializable) co_return;
  // Set before Start, so a service whose Initialize throws still counts as started; a null service
  // leaves it false.
  _started = true;
  // Start and Await are called separately to keep the operation in the handler. After a throw it
  // is null and Await ends at once.
  _operation = ConfigExtensions::Start(*_initializable, _config);
  Engine::Routine task = ConfigExtensions::Await(_config, _operation);
  co_await task;
}

ActionInitializableHandler::ActionInitializableHandler(std::string name, std::function<void()> action)
    : _action(std::move(action)) {
  _config.Name = std::move(name);
}

Engine::Routine ActionInitializableHandler::Handle() {
  if (_action) _action();
  co_return;
}

InitializableHandlerChain::InitializableHandlerChain(CompleteAction completeAction,
                                                     StepCompleteAction stepCompleteAction,
                                                     std::vector<std::shared_ptr<IInitializableHandler>> handlers)
    : _completeAction(std::move(completeAction)),
      _stepCompleteAction(std::move(stepCompleteAction)),
      _handlers(std::move(handlers)) {}

// The routine reads the chain's members between waits, so the chain must outlive it.
Engine::Routine InitializableHandlerChain::Handle() {
  Times times;
  const double chainStart = Engine::Time::realtimeSinceStartupAsDouble();
  int step = 0;
  for (const auto& handler : _handlers) {
    ++step;
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    std::string name = handler ? handler->GetConfig().Name : std::string();
    if (handler) {
      Engine::Routine task = handler->Handle();
      co_await task;
    }
    // A null handler still counts as a step and is timed under the empty name. A free task records
    // only the time its Initialize call took.
    times.Set(name, static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - start));
    if (_stepCompleteAction) _stepCompleteAction(step);
  }
  // The total also covers the step callbacks. Two tasks of 1 and 2 seconds sharing a name leave
  // one entry of 2, with a total of about 3.
  if (_completeAction)
    _completeAction(static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - chainStart), times);
}

}  // namespace Shared::Core::Handler::Routine::Initializable
