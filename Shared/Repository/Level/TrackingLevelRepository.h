// A level for tracking.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::Level {

// An integer store like LevelRepository, but constructed under its own kFullName, so the base is
// given a different RepositoryType for each of the two.
class TrackingLevelRepository final : public Core::Repository::IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Level.TrackingLevelRepository";

  TrackingLevelRepository() : IntStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Level
