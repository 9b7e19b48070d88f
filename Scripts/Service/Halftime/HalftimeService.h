// The half-time popup's layout option. The record is read on every call, so a live remote update
// takes effect at the next one; a missing or locked record gives option 1.
#pragma once

#include <string_view>

#include "Scripts/Entity/Halftime/HalftimeConfig.h"
#include "Scripts/Service/Common/ConfigLayoutOption.h"
#include "Scripts/Service/Halftime/IHalftimeService.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"

namespace Service::Halftime {

class HalftimeService final : public IHalftimeService {
 public:
  static constexpr std::string_view kFullName = "Service.Halftime.HalftimeService";
  static constexpr std::string_view Tag = "HalftimeService";

  using ConfigRepository =
      Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Entity::Halftime::HalftimeConfig>;

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _halftimeConfigRepository = resolver.TryResolve<ConfigRepository>();
  }
  void SetConfigRepository(ConfigRepository* repository) { _halftimeConfigRepository = repository; }

  bool IsUsingConfigLayout() override {
    return Common::ConfigLayoutOption::IsUsingConfigLayout(_halftimeConfigRepository);
  }
  int GetOption() override { return Common::ConfigLayoutOption::GetOption(_halftimeConfigRepository); }

 private:
  ConfigRepository* _halftimeConfigRepository = nullptr;
};

}  // namespace Service::Halftime
