/*
 * Runs a list of steps behind the same interface as a single step. Execute starts the coroutine
 * Run and hands back an operation that may still be pending. Run gives every step it reaches the
 * same UmpProcessInfo, through which one step leaves data for a later one, and Complete settles
 * the outcome.
 */
#include "Shared/Service/Ump/Executor/MultiStepExecutor.h"

#include <exception>
#include <string>

#include "Platform/Engine/Log.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ump::Executor {

std::shared_ptr<Core::Async::IAsyncOperation<>> MultiStepExecutor::Execute(
    const std::shared_ptr<UmpProcessInfo>& info) {
  if (_operation) return _operation;
  _operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  Engine::RoutineHandle run =
      Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(Run(_steps, info, _operation));
  // The IsComplete test keeps a run that has already ended from being completed, and OnComplete
  // from being called, a second time.
  if (!run && !_operation->IsComplete()) Complete(*_operation, *info, std::string(kNoRoutineHost));
  return _operation;
}

// The parameters are taken by value because the coroutine frame keeps them across each co_await;
// references could dangle by then.
Engine::Routine MultiStepExecutor::Run(std::vector<std::shared_ptr<IStepExecutor>> steps,
                                       std::shared_ptr<UmpProcessInfo> info, Operation operation) {
  for (const std::shared_ptr<IStepExecutor>& step : steps) {
    SHARED_LOG("Execute " + std::string(step->GetTypeFullName()), {"Ump"});
    std::shared_ptr<Core::Async::IAsyncOperation<>> stepOperation;
    std::string failReason;
    // A step that throws fails there, so the run still ends.
    try {
      // A null operation cannot be awaited, so it counts as a failure of the step.
      stepOperation = step->Execute(info);
      if (!stepOperation) failReason = "no operation";
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, std::string(step->GetTypeFullName()) + ".Execute");
      failReason = e.what();
    }
    // An operation that is already complete skips the wait, and the next step starts in the same
    // frame.
    if (stepOperation) {
      while (!stepOperation->IsComplete()) co_await Engine::NextFrame{};
      if (stepOperation->IsSuccess()) continue;
      failReason = stepOperation->FailReason().value_or("");
    }
    // A status check that timed out gives "Failed at
    // Shared.Service.Ump.Executor.CheckStatusExecutor->Fail reason: TimeOut".
    Complete(*operation, *info, "Failed at " + std::string(step->GetTypeFullName()) + "->Fail reason: " + failReason);
    co_return;
  }
  // Reached when no step failed, which includes an empty list.
  Complete(*operation, *info, std::nullopt);
}

void MultiStepExecutor::Complete(Core::Async::SharedAsyncOperation<>& operation, const UmpProcessInfo& info,
                                 const std::optional<std::string>& failReason) {
  if (failReason) {
    Utils::SharedLogger::LogProduction(*failReason, {"Ump"});
    operation.Fail(*failReason);
  } else {
    operation.Success();
  }
  // Called after the operation is settled, so the callback can already read the result; an empty
  // callback is skipped.
  if (info.OnComplete) info.OnComplete();
}

}  // namespace Shared::Service::Ump::Executor
