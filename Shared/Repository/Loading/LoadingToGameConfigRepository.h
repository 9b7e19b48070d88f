// The remote loading-to-game screen rule; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Loading/LoadingToGameConfig.h"

namespace Shared::Repository::Loading {

class LoadingToGameConfigRepository final
    : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::Loading::LoadingToGameConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Loading.LoadingToGameConfigRepository";

  LoadingToGameConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Loading
