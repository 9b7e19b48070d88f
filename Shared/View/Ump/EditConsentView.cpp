/*
 * OnEnable decides whether the button can be pressed, Start hooks the tap, and the tap runs a
 * routine that waits for the consent form and then tracks the screen.
 */
#include "Shared/View/Ump/EditConsentView.h"

#include <memory>

#include "Shared/Service/Tracking/TrackingEvent/GameScreenParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::View::Ump {

void EditConsentView::Inject(Core::IoC::Resolver& resolver) {
  _umpService = resolver.TryResolve<Service::Ump::IUmpService>();
}

void EditConsentView::OnEnable() {
  // Repeated at each activation because the answer can change between showings; without a service
  // the button is disabled.
  if (Engine::Button* button = editButton.Get()) button->SetInteractable(_umpService && _umpService->CanEdit());
}

void EditConsentView::Start() {
  Engine::Button* button = editButton.Get();
  if (!button) return;
  Engine::Ref<EditConsentView> self(this);
  button->onClick().Subscribe([self] {
    // The routine runs on the view, so a tap after the view is gone starts nothing.
    if (EditConsentView* view = self.Get()) view->StartRoutine(CREditConsent(view));
  });
}

Engine::Routine EditConsentView::CREditConsent(EditConsentView* self) {
  // Without a service no form is shown, so no return to the screen is tracked either.
  if (!self->_umpService) co_return;
  // Held in the routine's frame, so the operation stays alive while it is polled once a frame.
  std::shared_ptr<Core::Async::IAsyncOperation<>> edit = self->_umpService->Edit();
  while (!edit->IsComplete()) co_await Engine::NextFrame{};
  // A failed edit (the form did not load or show) still leaves the player back on the screen.
  Service::Tracking::TrackingUtility::Track(Service::Tracking::TrackingEvent::GameScreenParams(
      Service::Tracking::TrackingScreen(self->trackingScreenAfterCloseEditConsent)));
}

}  // namespace Shared::View::Ump
