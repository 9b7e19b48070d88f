// Starts the Amazon bidding SDK with the app configuration's Amazon app id, before the mediation
// SDK starts.
#pragma once

#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Service/Ads/SharedLevelPlay/ILevelPlayPreInitHandler.h"

namespace Shared::Service::Ads::SharedLevelPlay::PreHandler {

class LevelPlayPreInitApsHandler final : public ILevelPlayPreInitHandler,
                                         public virtual Core::Handler::Routine::ICoroutineHandler {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Ads.SharedLevelPlay.PreHandler.LevelPlayPreInitApsHandler";

  void Inject(Core::IoC::Resolver& resolver) { _config = resolver.Resolve<Entity::Config::IConfig>(); }

  // One step: the Amazon start (a missing app id starts it with the empty text).
  Engine::Routine Handle() override;

 private:
  Entity::Config::IConfig* _config = nullptr;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::PreHandler
