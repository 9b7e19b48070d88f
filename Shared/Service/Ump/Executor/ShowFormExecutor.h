// Shows the loaded consent form, tracks its screen and records it as the game-interrupt screen;
// succeeds when the user dismisses it. The dismissal is handed to the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Sdk/Ump/Ump.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ump/Executor/IStepExecutor.h"

namespace Shared::Service::Ump::Executor {

class ShowFormExecutor final : public IStepExecutor {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Executor.ShowFormExecutor";
  static constexpr std::string_view Tag = "ShowFormExecutor";

  std::shared_ptr<Core::Async::IAsyncOperation<>> Execute(const std::shared_ptr<UmpProcessInfo>& info) override;
  std::string_view GetTypeFullName() const override { return kFullName; }

 private:
  static void OnDismissed(Core::Async::SharedAsyncOperation<>& operation,
                          const std::optional<Sdk::Ump::FormError>& error);

  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _operation;
};

}  // namespace Shared::Service::Ump::Executor
