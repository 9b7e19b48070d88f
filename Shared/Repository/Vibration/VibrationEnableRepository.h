// Whether vibration is switched on.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Shared::Repository::Vibration {

// Keeps one bool through the preference base, identified by kFullName; no default is given here,
// so the value before any write is the base's choice.
class VibrationEnableRepository final : public Core::Repository::BoolPreferenceRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Vibration.VibrationEnableRepository";

  VibrationEnableRepository() : BoolPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Vibration
