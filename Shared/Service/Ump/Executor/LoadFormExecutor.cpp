/*
 * Requests a consent form from the SDK and checks the answer before passing it on. Execute starts
 * the load; OnFormLoad stores an accepted form in the shared UmpProcessInfo, where
 * ShowFormExecutor picks it up. When the step fails, the info's form is left as it was.
 */
#include "Shared/Service/Ump/Executor/LoadFormExecutor.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/MainThread.h"
#include "Shared/Service/Ump/UmpExtensions.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ump::Executor {

using Sdk::Ump::ConsentStatus;

// With isEdit true the list is {Required, Obtained}, so the status Obtained passes; with false the
// list is {Required} and the same status fails the step.
LoadFormExecutor::LoadFormExecutor(bool isEdit) : _requireStatus{ConsentStatus::Required} {
  if (isEdit) _requireStatus.push_back(ConsentStatus::Obtained);
}

std::shared_ptr<Core::Async::IAsyncOperation<>> LoadFormExecutor::Execute(const std::shared_ptr<UmpProcessInfo>& info) {
  if (_operation) return _operation;
  _operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // The callback captures the operation, the info and a copy of the status list instead of this,
  // so the answer can arrive after the executor is gone.
  Sdk::Ump::ConsentForm::Load(
      [operation = _operation, info, requireStatus = _requireStatus](std::shared_ptr<Sdk::Ump::ConsentForm> form,
                                                                     const std::optional<Sdk::Ump::FormError>& error) {
        Engine::MainThread::RunOrPost([operation, info, requireStatus, form = std::move(form), error] {
          OnFormLoad(*operation, *info, requireStatus, form, error);
        });
      });
  return _operation;
}

void LoadFormExecutor::OnFormLoad(Core::Async::SharedAsyncOperation<>& operation, UmpProcessInfo& info,
                                  const std::vector<ConsentStatus>& requireStatus,
                                  std::shared_ptr<Sdk::Ump::ConsentForm> form,
                                  const std::optional<Sdk::Ump::FormError>& error) {
  std::string errorText;
  // An SDK error decides alone. The status is looked at only without one, and is read when the
  // answer is handled, not when the load began.
  if (error) {
    errorText = UmpExtensions::ToErrorText(*error);
  } else {
    const ConsentStatus status = Sdk::Ump::ConsentInformation::ConsentStatus();
    if (std::find(requireStatus.begin(), requireStatus.end(), status) == requireStatus.end())
      errorText = "Invalid ConsentInformation.ConsentStatus(" + Engine::Enum<ConsentStatus>::Name(status) + ")";
  }
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::Ump, "OnFormLoadCallback", "error", errorText);
  if (errorText.empty()) {
    // Stored before Success, so that whoever sees the operation complete also finds the form.
    info.ConsentForm = std::move(form);
    operation.Success();
  } else {
    operation.Fail("OnFormLoadCallback: " + errorText);
  }
}

}  // namespace Shared::Service::Ump::Executor
