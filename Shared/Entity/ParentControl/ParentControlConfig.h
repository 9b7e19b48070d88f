// The remote switch of the parental age gate.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::ParentControl {

// Holds a single switch, off by default, that is mapped to JSON under the capitalised key
// "Unlocked", where some sibling configs spell theirs "unlocked".
struct ParentControlConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.ParentControl.ParentControlConfig";

  bool Unlocked = false;

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("Unlocked", &ParentControlConfig::Unlocked)};
  }
};

}  // namespace Shared::Entity::ParentControl
