// Whether the seasonal bundle popup was shown.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Repository::HalloweenSkin {

// A bool store without logic of its own: the constructor hands kFullName to BoolStoreRepository as
// the repository type, and reading and writing the flag are inherited.
class HalloweenBundleShownRepository final : public Shared::Core::Repository::BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Repository.HalloweenSkin.HalloweenBundleShownRepository";

  HalloweenBundleShownRepository() : BoolStoreRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::HalloweenSkin
