// The boosters' unlock levels. A remote level that the player has already passed takes effect only
// once that booster's free tutorial was given; until then the default level stands, so a player is
// never shown a booster as unlocked before its tutorial. The record and the profile are read on
// every call; a missing, locked or invalid record gives the defaults 9 and 11.
#pragma once

#include <string_view>

#include "Scripts/Entity/Boosters/BoostersConfig.h"
#include "Scripts/Service/Boosters/IBoostersService.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"

namespace Service::Boosters {

class BoostersService final : public IBoostersService {
 public:
  static constexpr std::string_view kFullName = "Service.Boosters.BoostersService";
  static constexpr std::string_view Tag = "BoostersService";
  static constexpr int SizeUpLevelDefault = 9;
  static constexpr int ExtraTimeLevelDefault = 11;

  using ConfigRepository =
      Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Entity::Boosters::BoostersConfig>;

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _boostersConfigRepository = resolver.TryResolve<ConfigRepository>();
  }
  void SetConfigRepository(ConfigRepository* repository) { _boostersConfigRepository = repository; }

  bool Validate() override;
  int GetSizeUpLevelTrigger() override;
  int GetExtraTimeLevelTrigger() override;

 private:
  ConfigRepository* _boostersConfigRepository = nullptr;
};

}  // namespace Service::Boosters
