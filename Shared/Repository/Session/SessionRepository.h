// The current session.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/Session/SessionEntity.h"

namespace Shared::Repository::Session {

// Keeps a SessionEntity as one JSON record through the inherited store, apart from the plain
// integer in SessionCountRepository, which has its own name.
class SessionRepository final : public Core::Repository::JsonStoreRepository<Entity::Session::SessionEntity> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Session.SessionRepository";

  SessionRepository() : JsonStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Session
