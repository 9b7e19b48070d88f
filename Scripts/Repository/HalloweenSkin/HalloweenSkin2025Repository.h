// Whether the seasonal skin bundle was granted.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Repository::HalloweenSkin {

// One stored flag, kept apart from the popup's by its own kFullName, which the constructor passes
// on as the repository type; all other behaviour comes from BoolStoreRepository.
class HalloweenSkin2025Repository final : public Shared::Core::Repository::BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Repository.HalloweenSkin.HalloweenSkin2025Repository";

  HalloweenSkin2025Repository() : BoolStoreRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::HalloweenSkin
