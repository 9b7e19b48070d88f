// Whether GDPR applies, as the consent SDK stores it (read-only).
#pragma once

#include <string_view>

#include "Shared/Core/Repository/IntDefaultSharedPreferencesRepository.h"

namespace Shared::Repository::Ump {

class GdprAppliesRepository final : public Core::Repository::IntDefaultSharedPreferencesRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ump.GdprAppliesRepository";

  GdprAppliesRepository() : IntDefaultSharedPreferencesRepository("IABTCF_gdprApplies", 0) {}
};

}  // namespace Shared::Repository::Ump
