/*
 * Calls the info's service to sync, as a step that is already complete when Execute returns.
 */
#include "Shared/Service/Ump/Executor/SyncUmpExecutor.h"

#include "Shared/Service/Ump/IUmpService.h"

namespace Shared::Service::Ump::Executor {

std::shared_ptr<Core::Async::IAsyncOperation<>> SyncUmpExecutor::Execute(const std::shared_ptr<UmpProcessInfo>& info) {
  // A repeated Execute ends here, so one object pushes only once.
  if (_operation) return _operation;
  _operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _operation->Success();
  // Without a service the step still succeeds and pushes nothing.
  if (info->Service) info->Service->Sync();
  return _operation;
}

}  // namespace Shared::Service::Ump::Executor
