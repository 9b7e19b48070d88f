// The AppMetrica profile id kept across runs.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::AppMetrica {

struct AppMetricaEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.AppMetrica.AppMetricaEntity";

  // Empty until an id is set or read.
  std::string UserProfileID;

  // The key belongs to the stored form: with another key, ids saved earlier would no longer be
  // found.
  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("user_profile_id", &AppMetricaEntity::UserProfileID)};
  }
};

}  // namespace Shared::Entity::AppMetrica
