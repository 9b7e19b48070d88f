// Whether sound is switched on (the player's setting).
#pragma once

#include <string_view>

#include "Shared/Core/Repository/BoolPreferenceRepository.h"

namespace Shared::Repository::Audio {

class AudioEnableRepository final : public Core::Repository::BoolStoreRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Audio.AudioEnableRepository";

  AudioEnableRepository() : BoolStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::Audio
