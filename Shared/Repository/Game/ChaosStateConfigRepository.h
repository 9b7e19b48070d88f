// The remote chaos-mode rule; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Game/ChaosStateConfig.h"

namespace Shared::Repository::Game {

class ChaosStateConfigRepository final
    : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::Game::ChaosStateConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Game.ChaosStateConfigRepository";

  ChaosStateConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Game
