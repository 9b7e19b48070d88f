// The campaign level reached, as the win screen writes it after raising the level; its default
// equals the level's, so a fresh install has nothing to repair.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::Level {

class FinishLevelRepository final : public Core::Repository::IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Level.FinishLevelRepository";

  FinishLevelRepository() : IntStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Level
