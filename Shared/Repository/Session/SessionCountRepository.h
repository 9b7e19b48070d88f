// The number of sessions on this install.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::Session {

// Only names an inherited integer store; nothing here raises the number, so counting is up to the
// code that uses the repository.
class SessionCountRepository final : public Core::Repository::IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Session.SessionCountRepository";

  SessionCountRepository() : IntStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Session
