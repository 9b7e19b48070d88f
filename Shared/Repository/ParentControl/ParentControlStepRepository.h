// The age-gate step reached.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/ParentControl/ParentControlStepEntity.h"

namespace Shared::Repository::ParentControl {

// Stores a ParentControlStepEntity as JSON through the inherited base, under a kFullName that
// differs from that of ParentControlRepository, which holds the answers in a record of their own.
class ParentControlStepRepository final
    : public Core::Repository::JsonStoreRepository<Entity::ParentControl::ParentControlStepEntity> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.ParentControl.ParentControlStepRepository";

  ParentControlStepRepository() : JsonStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::ParentControl
