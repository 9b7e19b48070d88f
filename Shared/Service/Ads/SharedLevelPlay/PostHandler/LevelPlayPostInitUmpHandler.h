// Once the mediation SDK has started, hands the stored consent values to every consent receiver,
// the mediation SDK's among them. Without a consent service it does nothing.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/Ads/SharedLevelPlay/ILevelPlayPostInitHandler.h"
#include "Shared/Service/Ump/IUmpService.h"

namespace Shared::Service::Ads::SharedLevelPlay::PostHandler {

class LevelPlayPostInitUmpHandler final : public ILevelPlayPostInitHandler,
                                          public virtual Core::Handler::Routine::ICoroutineHandler {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Ads.SharedLevelPlay.PostHandler.LevelPlayPostInitUmpHandler";

  void Inject(Core::IoC::Resolver& resolver) { _umpService = resolver.TryResolve<Ump::IUmpService>(); }

  // One step: the consent sync.
  Engine::Routine Handle() override;

 private:
  Ump::IUmpService* _umpService = nullptr;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::PostHandler
