/*
 * Makes one consent-information request per object and turns its outcome into the step's
 * operation. Execute schedules the time-out task and then asks the SDK; OnConsentInfoUpdate
 * removes the task and settles the operation with success or a reason.
 */
#include "Shared/Service/Ump/Executor/CheckStatusExecutor.h"

#include <string>

#include "Platform/Engine/MainThread.h"
#include "Shared/Service/Schedule/ScheduleExtensions.h"
#include "Shared/Service/Ump/UmpExtensions.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ump::Executor {

std::shared_ptr<Core::Async::IAsyncOperation<>> CheckStatusExecutor::Execute(
    const std::shared_ptr<UmpProcessInfo>& info) {
  if (_operation) return _operation;
  _operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // The task holds only a weak reference, so a pending time-out does not keep the operation alive;
  // lock gives null once no owner is left.
  std::weak_ptr<Core::Async::SharedAsyncOperation<>> timedOut = _operation;
  // Scheduled before the request, so that an answer handled during Update finds the task to
  // remove.
  Schedule::ScheduleExtensions::Schedule(
      std::string(kTimeOutTaskName),
      [timedOut] {
        auto operation = timedOut.lock();
        if (operation && !operation->IsComplete()) operation->Fail("TimeOut");
      },
      info->TimeOutInSeconds);
  Sdk::Ump::ConsentInformation::Update(
      info->ConsentRequestParameters, [operation = _operation](const std::optional<Sdk::Ump::FormError>& error) {
        // The error is copied into the lambda, because a posted lambda can run after the
        // callback's reference has ended.
        Engine::MainThread::RunOrPost([operation, error] { OnConsentInfoUpdate(*operation, error); });
      });
  return _operation;
}

void CheckStatusExecutor::OnConsentInfoUpdate(Core::Async::SharedAsyncOperation<>& operation,
                                              const std::optional<Sdk::Ump::FormError>& error) {
  // The time-out has decided already.
  if (operation.IsComplete()) return;
  Schedule::ScheduleExtensions::RemoveSchedule(std::string(kTimeOutTaskName));
  std::string errorText = error ? UmpExtensions::ToErrorText(*error) : "";
  // An update without an error still fails the step when no form is available, and this text then
  // replaces any error text from the SDK.
  if (!Sdk::Ump::ConsentInformation::IsConsentFormAvailable())
    errorText = "!ConsentInformation.IsConsentFormAvailable()";
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::Ump, "OnConsentInfoUpdateCallback", "error", errorText);
  if (errorText.empty())
    operation.Success();
  else
    operation.Fail("OnConsentInfoUpdateCallback: " + errorText);
}

}  // namespace Shared::Service::Ump::Executor
