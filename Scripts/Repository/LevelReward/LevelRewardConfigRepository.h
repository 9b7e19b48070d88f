// The remote LevelRewardConfig record; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Scripts/Entity/LevelReward/LevelRewardConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"

namespace Repository::LevelReward {

class LevelRewardConfigRepository final : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<
                                              Entity::LevelReward::LevelRewardConfig> {
 public:
  static constexpr std::string_view kFullName = "Repository.LevelReward.LevelRewardConfigRepository";

  LevelRewardConfigRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::LevelReward
