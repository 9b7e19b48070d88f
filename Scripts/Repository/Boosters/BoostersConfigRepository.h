// The remote BoostersConfig record; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Scripts/Entity/Boosters/BoostersConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"

namespace Repository::Boosters {

class BoostersConfigRepository final
    : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::Boosters::BoostersConfig> {
 public:
  static constexpr std::string_view kFullName = "Repository.Boosters.BoostersConfigRepository";

  BoostersConfigRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::Boosters
