// Whether sound is allowed right now; in memory, so every start begins from the default.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolRamRepository.h"

namespace Shared::Repository::Audio {

class TemporaryAudioEnableRepository final : public Core::Repository::BoolRamRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Audio.TemporaryAudioEnableRepository";

  TemporaryAudioEnableRepository() : BoolRamRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Audio
