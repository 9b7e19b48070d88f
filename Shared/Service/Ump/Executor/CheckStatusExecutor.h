// Asks the consent SDK for the user's consent status, with a time-out: the scheduler task
// "UmpTimeOut" fails the step with "TimeOut" unless the answer came first. The answer may come off
// the main thread; it is handed to the main thread, where the scheduler's tasks also run, so
// whichever of the two comes first decides and the other changes nothing.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Sdk/Ump/Ump.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ump/Executor/IStepExecutor.h"

namespace Shared::Service::Ump::Executor {

class CheckStatusExecutor final : public IStepExecutor {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Executor.CheckStatusExecutor";
  static constexpr std::string_view kTimeOutTaskName = "UmpTimeOut";

  std::shared_ptr<Core::Async::IAsyncOperation<>> Execute(const std::shared_ptr<UmpProcessInfo>& info) override;
  std::string_view GetTypeFullName() const override { return kFullName; }

 private:
  static void OnConsentInfoUpdate(Core::Async::SharedAsyncOperation<>& operation,
                                  const std::optional<Sdk::Ump::FormError>& error);

  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _operation;
};

}  // namespace Shared::Service::Ump::Executor
