// The age-gate answers.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/ParentControl/ParentControlEntity.h"

namespace Shared::Repository::ParentControl {

// Ties the JSON store to ParentControlEntity under its own name. The step reached is a separate
// record in ParentControlStepRepository, so writing one does not go through the other.
class ParentControlRepository final
    : public Core::Repository::JsonStoreRepository<Entity::ParentControl::ParentControlEntity> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.ParentControl.ParentControlRepository";

  ParentControlRepository() : JsonStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::ParentControl
