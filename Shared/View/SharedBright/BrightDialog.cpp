/*
 * Turns the dialog's activation and each of its button actions into one call on the consent
 * service, keeping no state besides the service pointer.
 */
#include "Shared/View/SharedBright/BrightDialog.h"

namespace Shared::View::SharedBright {

void BrightDialog::Inject(Core::IoC::Resolver& resolver) {
  // The service is optional here, so the pointer can stay null and each method checks it before
  // the call.
  _service = resolver.TryResolve<Service::SharedBright::IBrightService>();
}

void BrightDialog::OnEnable() {
  if (_service) _service->NotifyConsentShown();
}

void BrightDialog::OptOut() {
  if (_service) _service->OptOut();
}

void BrightDialog::ExternalOptIn() {
  if (_service) _service->ExternalOptIn();
}

void BrightDialog::OpenBrightUrl() {
  if (_service) _service->OpenBrightUrl();
}

void BrightDialog::OpenPrivacyUrl() {
  if (_service) _service->OpenPrivacyUrl();
}

void BrightDialog::OpenUserLicenseUrl() {
  if (_service) _service->OpenUserLicenseUrl();
}

}  // namespace Shared::View::SharedBright
