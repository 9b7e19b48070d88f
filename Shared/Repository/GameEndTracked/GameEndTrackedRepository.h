// Whether the end of the current match was tracked; true by default, so that a fresh install
// reports no forced close.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Shared::Repository::GameEndTracked {

class GameEndTrackedRepository final : public Core::Repository::BoolPlayerPrefsRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.GameEndTracked.GameEndTrackedRepository";

  GameEndTrackedRepository() : BoolPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::GameEndTracked
