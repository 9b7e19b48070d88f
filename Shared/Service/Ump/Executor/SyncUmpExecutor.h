// Pushes the consent values to the partner SDKs; its operation has succeeded before the push, as
// the push guards each receiver itself.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ump/Executor/IStepExecutor.h"

namespace Shared::Service::Ump::Executor {

class SyncUmpExecutor final : public IStepExecutor {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Executor.SyncUmpExecutor";

  std::shared_ptr<Core::Async::IAsyncOperation<>> Execute(const std::shared_ptr<UmpProcessInfo>& info) override;
  std::string_view GetTypeFullName() const override { return kFullName; }

 private:
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _operation;
};

}  // namespace Shared::Service::Ump::Executor
