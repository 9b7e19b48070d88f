// The Firebase ids kept across runs.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Firebase {

// Carries one analytics instance id to and from JSON; the id is empty text until set, and
// JsonFields fixes the key it is stored under.
struct FirebaseEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.Firebase.FirebaseEntity";

  std::string AnalyticsInstanceId;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("analytics_instance_id", &FirebaseEntity::AnalyticsInstanceId)};
  }
};

}  // namespace Shared::Entity::Firebase
