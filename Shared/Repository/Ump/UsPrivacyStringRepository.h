// The IAB US-privacy string.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/StringDefaultSharedPreferencesRepository.h"

namespace Shared::Repository::Ump {

// Reads the string under the IAB's fixed key, with an empty default; kFullName plays no part in
// the lookup, so renaming the class leaves the key unchanged.
class UsPrivacyStringRepository final : public Core::Repository::StringDefaultSharedPreferencesRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ump.UsPrivacyStringRepository";

  UsPrivacyStringRepository() : StringDefaultSharedPreferencesRepository("IABUSPrivacy_String", "") {}
};

}  // namespace Shared::Repository::Ump
