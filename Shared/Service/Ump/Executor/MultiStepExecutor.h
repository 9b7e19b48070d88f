// A consent run: its steps in order on the shared routine host, each awaited (one frame at a
// time) until its operation completes. The first step that fails ends the run, failed with
// "Failed at <step's full name>->Fail reason: <step's reason>"; the later steps do not run. Either
// way the run's operation completes once and then the info's OnComplete runs.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ump/Executor/IStepExecutor.h"

namespace Shared::Service::Ump::Executor {

class MultiStepExecutor final : public IStepExecutor {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Executor.MultiStepExecutor";
  static constexpr std::string_view kNoRoutineHost = "SharedRoutineServiceExtensions: no routine host";

  explicit MultiStepExecutor(std::vector<std::shared_ptr<IStepExecutor>> steps) : _steps(std::move(steps)) {}

  // Without a routine host nothing can run: the run fails at once.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Execute(const std::shared_ptr<UmpProcessInfo>& info) override;
  std::string_view GetTypeFullName() const override { return kFullName; }

 private:
  using Operation = std::shared_ptr<Core::Async::SharedAsyncOperation<>>;

  // Owns what it needs, so the run goes on whatever becomes of this object.
  static Engine::Routine Run(std::vector<std::shared_ptr<IStepExecutor>> steps, std::shared_ptr<UmpProcessInfo> info,
                             Operation operation);
  static void Complete(Core::Async::SharedAsyncOperation<>& operation, const UmpProcessInfo& info,
                       const std::optional<std::string>& failReason);

  std::vector<std::shared_ptr<IStepExecutor>> _steps;
  Operation _operation;
};

}  // namespace Shared::Service::Ump::Executor
