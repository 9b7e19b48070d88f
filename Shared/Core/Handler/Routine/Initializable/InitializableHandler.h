// Start-up tasks: one service with its task settings, and the chain that runs tasks one after
// another, timing each and reporting progress after each.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Shared/Core/Handler/Routine/IRoutineHandler.h"
#include "Shared/Core/Handler/Routine/Initializable/Config.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Core::Handler::Routine::Initializable {

class IInitializableHandler : public virtual IRoutineHandler<> {
 public:
  virtual const Config& GetConfig() const = 0;
};

class InitializableHandler final : public IInitializableHandler {
 public:
  // Name = the service's short class name (from its full type name).
  InitializableHandler(IInitializable* initializable, std::string_view fullTypeName, int timeout, bool isFreeTask);
  const Config& GetConfig() const override { return _config; }
  Engine::Routine Handle() override;
  // Whether Handle has started the service, and the operation its Initialize returned (none when
  // it raised or returned none), so that the outcome can be reported afterwards.
  bool started() const { return _started; }
  const std::shared_ptr<Core::Async::IAsyncOperation<>>& operation() const { return _operation; }

 private:
  IInitializable* _initializable;
  Config _config;
  bool _started = false;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _operation;
};

// A task that calls a callback once (nothing in the app creates one).
class ActionInitializableHandler final : public IInitializableHandler {
 public:
  ActionInitializableHandler(std::string name, std::function<void()> action);
  const Config& GetConfig() const override { return _config; }
  Engine::Routine Handle() override;

 private:
  Config _config;
  std::function<void()> _action;
};

class InitializableHandlerChain final : public IRoutineHandler<>, public Utilities::ISharedUtility {
 public:
  using Times = Utils::OrderedMap<std::string, float>;
  using CompleteAction = std::function<void(float totalSeconds, const Times& times)>;
  using StepCompleteAction = std::function<void(int step)>;

  InitializableHandlerChain(CompleteAction completeAction, StepCompleteAction stepCompleteAction,
                            std::vector<std::shared_ptr<IInitializableHandler>> handlers);
  // Runs every task in order (each ends by completion, failure, time-out or at once), records its
  // seconds under its name (a repeated name keeps the later time) and reports the step; then the
  // completion with the chain's total seconds.
  Engine::Routine Handle() override;

 private:
  CompleteAction _completeAction;
  StepCompleteAction _stepCompleteAction;
  std::vector<std::shared_ptr<IInitializableHandler>> _handlers;
};

}  // namespace Shared::Core::Handler::Routine::Initializable
