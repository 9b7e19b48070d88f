// The seasonal skin bundle's sale: offered only to a player who has already got a skin reward and
// has not been granted the bundle, while the remote record is unlocked and the local time lies
// within its start and end dates, both inclusive. A date that does not read turns the sale off.
// The record is read on every call.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Platform/Engine/Clock.h"
#include "Scripts/Entity/HalloweenSkin/HalloweenSkinConfig.h"
#include "Scripts/Service/HalloweenSkin/IHalloweenSkinService.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/IBoolRepository.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"

namespace Service::HalloweenSkin {

class HalloweenSkinService final : public IHalloweenSkinService {
 public:
  static constexpr std::string_view kFullName = "Service.HalloweenSkin.HalloweenSkinService";
  static constexpr std::string_view Tag = "HalloweenSkinService";

  using ConfigRepository =
      Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Entity::HalloweenSkin::HalloweenSkinConfig>;
  using DateTime = Engine::Clock::TimePoint;

  HalloweenSkinService();

  void Inject(Shared::Core::IoC::Resolver& resolver);
  void SetConfigRepository(ConfigRepository* repository) { _halloweenSkinConfigRepository = repository; }
  void SetBundleBoughtRepository(Shared::Core::Repository::IBoolRepository* repository) {
    _bundleBoughtRepository = repository;
  }

  bool IsValidate() override;
  void UpdateCountdownTimer(::Game::LocalizationStringFormat* formatText, ::Game::LocalizationStringFormat* outlineText,
                            std::function<void()> callback) override;
  // The end of the sale; asked only once IsValidate() has passed (none when the date does not read).
  std::optional<DateTime> GetExpirationDate();

 private:
  ConfigRepository* _halloweenSkinConfigRepository = nullptr;
  // True once the bundle was granted.
  Shared::Core::Repository::IBoolRepository* _bundleBoughtRepository = nullptr;
  // A minute after the service was made; for trying the countdown by hand, nothing reads it.
  DateTime _endDateDebug;
};

}  // namespace Service::HalloweenSkin
