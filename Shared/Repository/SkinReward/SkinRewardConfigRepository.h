// The remote free-skin reward rule; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/SkinReward/SkinRewardConfig.h"

namespace Shared::Repository::SkinReward {

class SkinRewardConfigRepository final
    : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::SkinReward::SkinRewardConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.SkinReward.SkinRewardConfigRepository";

  SkinRewardConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::SkinReward
