// The remote consent switch.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/Ump/UmpConfig.h"

namespace Shared::Repository::Ump {

// Binds the storing remote-config base to UmpConfig, with kFullName as its identity; the class
// only fixes the type and name, while fetching and reading are inherited.
class UmpConfigRepository final
    : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::Ump::UmpConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ump.UmpConfigRepository";

  UmpConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Ump
