// The Firebase ids.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/Firebase/FirebaseEntity.h"

namespace Shared::Repository::Firebase {

// Binds the shared JSON store to FirebaseEntity and adds no logic of its own; reading and writing
// come from the base, which gets its RepositoryType from kFullName.
class FirebaseRepository final : public Core::Repository::JsonStoreRepository<Entity::Firebase::FirebaseEntity> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Firebase.FirebaseRepository";

  FirebaseRepository() : JsonStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Firebase
