// Loads the consent form and accepts it only while the consent status is one of the run's:
// Required at start-up (a user who answered before is not asked again), Required or Obtained in
// an edit. The SDK's answer is handed to the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Sdk/Ump/Ump.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ump/Executor/IStepExecutor.h"

namespace Shared::Service::Ump::Executor {

class LoadFormExecutor final : public IStepExecutor {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Executor.LoadFormExecutor";

  explicit LoadFormExecutor(bool isEdit);

  std::shared_ptr<Core::Async::IAsyncOperation<>> Execute(const std::shared_ptr<UmpProcessInfo>& info) override;
  std::string_view GetTypeFullName() const override { return kFullName; }

  const std::vector<Sdk::Ump::ConsentStatus>& requireStatus() const { return _requireStatus; }

 private:
  static void OnFormLoad(Core::Async::SharedAsyncOperation<>& operation, UmpProcessInfo& info,
                         const std::vector<Sdk::Ump::ConsentStatus>& requireStatus,
                         std::shared_ptr<Sdk::Ump::ConsentForm> form, const std::optional<Sdk::Ump::FormError>& error);

  std::vector<Sdk::Ump::ConsentStatus> _requireStatus;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _operation;
};

}  // namespace Shared::Service::Ump::Executor
