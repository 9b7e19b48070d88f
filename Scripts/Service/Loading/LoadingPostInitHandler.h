// Start-up hook run after the services have started: starts the ad loads and reports the match
// the previous run left without an end as a forced close. Every service but the game-end flag may
// be unbound; an unbound one is skipped.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/GameEndTracked/GameEndTrackedRepository.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/Crash/ICrashService.h"
#include "Shared/Service/FirebaseRemoteConfig/IFirebaseRemoteConfigService.h"
#include "Shared/Service/Loading/IPreInitHandler.h"

class LoadingPostInitHandler final : public Shared::Core::Handler::IHandler<>,
                                     public Shared::Service::Loading::IPostInitHandler {
 public:
  static constexpr std::string_view kFullName = "LoadingPostInitHandler";

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _adService = resolver.TryResolve<Shared::Service::Ads::IAdService>();
    _crashService = resolver.TryResolve<Shared::Service::Crash::ICrashService>();
    _firebaseRemoteConfigService =
        resolver.TryResolve<Shared::Service::FirebaseRemoteConfig::IFirebaseRemoteConfigService>();
    _gameEndTrackedRepository = resolver.TryResolve<Shared::Repository::GameEndTracked::GameEndTrackedRepository>();
  }

  void Handle() override;

 private:
  void TrackForceClose();

  Shared::Service::Ads::IAdService* _adService = nullptr;
  Shared::Service::Crash::ICrashService* _crashService = nullptr;
  Shared::Service::FirebaseRemoteConfig::IFirebaseRemoteConfigService* _firebaseRemoteConfigService = nullptr;
  Shared::Repository::GameEndTracked::GameEndTrackedRepository* _gameEndTrackedRepository = nullptr;
};
