// The TCF consent string the consent SDK stores.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/StringDefaultSharedPreferencesRepository.h"

namespace Shared::Repository::Ump {

class TcStringRepository final : public Core::Repository::StringDefaultSharedPreferencesRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ump.TcStringRepository";

  TcStringRepository() : StringDefaultSharedPreferencesRepository("IABTCF_TCString", "") {}
};

}  // namespace Shared::Repository::Ump
