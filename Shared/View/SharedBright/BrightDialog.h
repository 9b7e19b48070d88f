// The web-indexing SDK's consent dialog: it tells the SDK's service when it is shown, and its
// buttons (bound in the editor) forward to the service. Without a bound service nothing happens.
#pragma once

#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/SharedBright/IBrightService.h"

namespace Shared::View::SharedBright {

class BrightDialog : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.SharedBright.BrightDialog")

 public:
  void Inject(Core::IoC::Resolver& resolver) override;
  void OnEnable() override;

  void OptOut();
  void ExternalOptIn();
  void OpenBrightUrl();
  void OpenPrivacyUrl();
  void OpenUserLicenseUrl();

 private:
  Service::SharedBright::IBrightService* _service = nullptr;
};

}  // namespace Shared::View::SharedBright
