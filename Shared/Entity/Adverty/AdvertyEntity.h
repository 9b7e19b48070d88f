// The in-game advertising SDK's settings record. No repository holds it and nothing reads it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Adverty {

struct AdvertyEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.Adverty.AdvertyEntity";

  std::string APIKey;
  // Logging and sandbox mode both stay off unless the record turns them on.
  bool EnableLogs = false;
  // Kept as plain text; the record itself does not check it against a set of levels.
  std::string LogLevel;
  std::string ApiVersion;
  std::string Version;
  bool SandboxMode = false;

  // The keys are camelCase while the fields start with a capital, so each pair is spelled out:
  // APIKey is written as "apiKey".
  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{
        Json::Field("apiKey", &AdvertyEntity::APIKey),     Json::Field("enableLogs", &AdvertyEntity::EnableLogs),
        Json::Field("logLevel", &AdvertyEntity::LogLevel), Json::Field("apiVersion", &AdvertyEntity::ApiVersion),
        Json::Field("version", &AdvertyEntity::Version),   Json::Field("sandboxMode", &AdvertyEntity::SandboxMode)};
  }
};

}  // namespace Shared::Entity::Adverty
