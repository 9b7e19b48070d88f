/*
 * Puts the form held in UmpProcessInfo on screen, so a successful LoadFormExecutor step has to
 * come first. Execute gives the form a dismissal callback and then reports the screen; OnDismissed
 * settles the operation.
 */
#include "Shared/Service/Ump/Executor/ShowFormExecutor.h"

#include <string>

#include "Platform/Engine/MainThread.h"
#include "Shared/Service/Tracking/TrackingScreen.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/Service/Ump/GameInterruptScreen.h"
#include "Shared/Service/Ump/UmpExtensions.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Ump::Executor {

std::shared_ptr<Core::Async::IAsyncOperation<>> ShowFormExecutor::Execute(const std::shared_ptr<UmpProcessInfo>& info) {
  if (_operation) return _operation;
  _operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // Without a form the step fails at once, before any screen is tracked or recorded.
  if (!info->ConsentForm) {
    _operation->Fail(std::string(Tag) + "->Execute: no consent form");
    return _operation;
  }
  // The callback shares ownership of the operation, so a dismissal can still settle it after this
  // executor is gone.
  info->ConsentForm->Show([operation = _operation](const std::optional<Sdk::Ump::FormError>& error) {
    Engine::MainThread::RunOrPost([operation, error] { OnDismissed(*operation, error); });
  });
  // Tracking and the interrupt record take the same screen object, and both happen once Show
  // returns, without waiting for the dismissal.
  const Tracking::TrackingScreen& screen = Tracking::TrackingScreen::Ump();
  Tracking::TrackingUtility::Track(screen);
  GameInterruptScreen::Update(screen.Value());
  return _operation;
}

// Only the presence of an error decides the result; what the user chose in the form is not looked
// at here.
void ShowFormExecutor::OnDismissed(Core::Async::SharedAsyncOperation<>& operation,
                                   const std::optional<Sdk::Ump::FormError>& error) {
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::Ump, "OnDismissed", "error", UmpExtensions::ToInfoString(error));
  if (error)
    operation.Fail(std::string(Tag) + "->OnDismissed: " + UmpExtensions::ToErrorText(*error));
  else
    operation.Success();
}

}  // namespace Shared::Service::Ump::Executor
