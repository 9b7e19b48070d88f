// The context of the running game (a JSON object of values of any type), kept for the next start.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"

namespace Shared::Repository::GameInterrupt {

class GameInterruptRepository final : public Core::Repository::JsonStoreRepository<Engine::JsonValue> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.GameInterrupt.GameInterruptRepository";

  GameInterruptRepository() : JsonStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::GameInterrupt
