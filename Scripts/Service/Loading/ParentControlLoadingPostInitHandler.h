// Start-up hook run after the services have started: hands the stored age-gate answers to the ad
// partners. The age-gate service is optional; without it the hook does nothing.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Loading/IPreInitHandler.h"
#include "Shared/Service/ParentControl/IParentControlService.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::Loading {

class ParentControlLoadingPostInitHandler final : public Shared::Core::Handler::IHandler<>,
                                                  public Shared::Service::Loading::IPostInitHandler,
                                                  public virtual Shared::Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Service.Loading.ParentControlLoadingPostInitHandler";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _parentControlService = resolver.TryResolve<Shared::Service::ParentControl::IParentControlService>();
  }
  void SetParentControlService(Shared::Service::ParentControl::IParentControlService* service) {
    _parentControlService = service;
  }

  void Handle() override {
    if (_parentControlService) _parentControlService->Sync();
  }

 private:
  Shared::Service::ParentControl::IParentControlService* _parentControlService = nullptr;
};

}  // namespace Service::Loading
