// The session of the last allowed in-app update check.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/InAppUpdate/InAppUpdateEntity.h"

namespace Shared::Repository::InAppUpdate {

// Ties the JSON store to InAppUpdateEntity, with kFullName as the identity given to the base. It
// holds local state, while the remote rule sits in InAppUpdateConfigRepository.
class InAppUpdateRepository final
    : public Core::Repository::JsonStoreRepository<Entity::InAppUpdate::InAppUpdateEntity> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.InAppUpdate.InAppUpdateRepository";

  InAppUpdateRepository() : JsonStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::InAppUpdate
