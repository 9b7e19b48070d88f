// The remote in-app update rule: whether updates are offered, and the version code below which
// the update is immediate.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::InAppUpdate {

struct InAppUpdateConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.InAppUpdate.InAppUpdateConfig";

  bool Unlocked = false;
  int MinVersionCode = 0;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("Unlocked", &InAppUpdateConfig::Unlocked),
                      Engine::Json::Field("MinVersionCode", &InAppUpdateConfig::MinVersionCode)};
  }
};

}  // namespace Shared::Entity::InAppUpdate
