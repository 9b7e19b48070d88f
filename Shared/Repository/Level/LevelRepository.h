// The player's level, kept equal to the game's saved level by the game.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::Level {

class LevelRepository final : public Core::Repository::IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Level.LevelRepository";

  LevelRepository() : IntStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Level
