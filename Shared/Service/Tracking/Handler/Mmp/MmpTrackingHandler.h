// Hands every event with a flat form to the forwarding service, which matches it against the
// remote forwarding rules.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Mmp/MmpService.h"
#include "Shared/Service/Tracking/Handler/ITrackingHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Tracking::Handler::Mmp {

class MmpTrackingHandler final : public ITrackingHandler,
                                 public Core::Handler::IHandler<ITrackingEvent&>,
                                 public virtual Utilities::ISharedUtility {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.Handler.Mmp.MmpTrackingHandler";

  void Inject(Core::IoC::Resolver& resolver) { _mmpService = resolver.TryResolve<Service::Mmp::MmpService>(); }
  // Without the service nothing is forwarded.
  void Handle(ITrackingEvent& e) override;

 private:
  Service::Mmp::MmpService* _mmpService = nullptr;
};

}  // namespace Shared::Service::Tracking::Handler::Mmp
