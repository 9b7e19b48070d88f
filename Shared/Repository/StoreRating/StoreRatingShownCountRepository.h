// How often the rating prompt was shown.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::StoreRating {

// Keeps one int through IntStoreRepository under the identity given by kFullName; nothing here
// limits or resets the number, so callers apply any cap on prompts.
class StoreRatingShownCountRepository final : public Core::Repository::IntStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.StoreRating.StoreRatingShownCountRepository";

  StoreRatingShownCountRepository() : IntStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::StoreRating
