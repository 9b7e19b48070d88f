// Whether the no-ads period is active.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Shared::Repository::Premium {

// A single stored flag with all access inherited from BoolPreferenceRepository; the constructor
// passes only the name, so no default value is chosen here.
class PremiumEnableRepository final : public Core::Repository::BoolPreferenceRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Premium.PremiumEnableRepository";

  PremiumEnableRepository() : BoolPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Premium
