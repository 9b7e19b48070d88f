// Whether the hint-reward effect may be shown.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Shared::Repository::SharedBright {

// Hands the bool preference base a repository type built from kFullName, so the stored flag is
// tied to that string and not to the C++ class name.
class CanShowEffectHintRewardRepository final : public Core::Repository::BoolPreferenceRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.SharedBright.CanShowEffectHintRewardRepository";

  CanShowEffectHintRewardRepository() : BoolPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::SharedBright
