// The remote in-app update rule.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/InAppUpdate/InAppUpdateConfig.h"

namespace Shared::Repository::InAppUpdate {

// Supplies only the record type and the name: StoreRemoteConfigRepository does the fetching and
// reading for InAppUpdateConfig. The rule is held apart from the saved check state, which
// InAppUpdateRepository keeps.
class InAppUpdateConfigRepository final
    : public Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Entity::InAppUpdate::InAppUpdateConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.InAppUpdate.InAppUpdateConfigRepository";

  InAppUpdateConfigRepository() : StoreRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::InAppUpdate
