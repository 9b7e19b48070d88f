// The reward screen's layout option. The record is read on every call, so a live remote update
// takes effect at the next one; a missing or locked record gives option 1.
#pragma once

#include <string_view>

#include "Scripts/Entity/LevelReward/LevelRewardConfig.h"
#include "Scripts/Service/Common/ConfigLayoutOption.h"
#include "Scripts/Service/LevelReward/ILevelRewardService.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"

namespace Service::LevelReward {

class LevelRewardService final : public ILevelRewardService {
 public:
  static constexpr std::string_view kFullName = "Service.LevelReward.LevelRewardService";
  static constexpr std::string_view Tag = "LevelRewardService";

  using ConfigRepository =
      Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Entity::LevelReward::LevelRewardConfig>;

  void Inject(Shared::Core::IoC::Resolver& resolver) {
    _levelRewardConfigRepository = resolver.TryResolve<ConfigRepository>();
  }
  void SetConfigRepository(ConfigRepository* repository) { _levelRewardConfigRepository = repository; }

  bool IsUsingConfigLayout() override {
    return Common::ConfigLayoutOption::IsUsingConfigLayout(_levelRewardConfigRepository);
  }
  int GetOption() override { return Common::ConfigLayoutOption::GetOption(_levelRewardConfigRepository); }

 private:
  ConfigRepository* _levelRewardConfigRepository = nullptr;
};

}  // namespace Service::LevelReward
