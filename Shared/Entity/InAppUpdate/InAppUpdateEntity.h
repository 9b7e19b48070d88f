// The session in which the last in-app update check was allowed.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::InAppUpdate {

struct InAppUpdateEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.InAppUpdate.InAppUpdateEntity";

  std::int64_t SessionId = 0;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("session_id", &InAppUpdateEntity::SessionId)};
  }
};

}  // namespace Shared::Entity::InAppUpdate
