// The remote HalftimeConfig record; none when neither the remote text nor the built-in default holds one.
#pragma once

#include <string_view>

#include "Scripts/Entity/Halftime/HalftimeConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"

namespace Repository::Halftime {

class HalftimeConfigRepository final
    : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::Halftime::HalftimeConfig> {
 public:
  static constexpr std::string_view kFullName = "Repository.Halftime.HalftimeConfigRepository";

  HalftimeConfigRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::Halftime
