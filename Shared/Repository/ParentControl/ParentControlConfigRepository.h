// The remote switch of the age gate.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Entity/ParentControl/ParentControlConfig.h"

namespace Shared::Repository::ParentControl {

// Derives straight from FirebaseRemoteConfigRepository, not from the StoreRemoteConfigRepository
// that several sibling configs use, and adds only the record type and the name. The player's
// answers and progress live in the two other ParentControl repositories.
class ParentControlConfigRepository final : public Core::Repository::RemoteConfig::FirebaseRemoteConfigRepository<
                                                Entity::ParentControl::ParentControlConfig> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.ParentControl.ParentControlConfigRepository";

  ParentControlConfigRepository() : FirebaseRemoteConfigRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::ParentControl
