// The number of matches started on this install.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::Tracking {

class GameStartCountRepository final : public Core::Repository::IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Tracking.GameStartCountRepository";

  GameStartCountRepository() : IntStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Tracking
