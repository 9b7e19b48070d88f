// The TCF purpose consents the consent SDK stores.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/StringDefaultSharedPreferencesRepository.h"

namespace Shared::Repository::Ump {

// Reads a string under a fixed key that the consent SDK owns, not one derived from kFullName; the
// key must keep its exact spelling, and the default is empty.
class PurposeConsentsRepository final : public Core::Repository::StringDefaultSharedPreferencesRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ump.PurposeConsentsRepository";

  PurposeConsentsRepository() : StringDefaultSharedPreferencesRepository("IABTCF_PurposeConsents", "") {}
};

}  // namespace Shared::Repository::Ump
