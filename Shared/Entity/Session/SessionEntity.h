// The current session, kept across runs, and the Android activity it runs in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Session {

// An activity's class path split at its last "."; both parts are none when read from JSON
// without them.
struct NativeClassEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.Session.NativeClassEntity";

  std::optional<std::string> ClassName;
  std::optional<std::string> PackageName;

  NativeClassEntity() = default;
  // A missing or blank path gives the text "null" for both parts; a path without a dot is the
  // class name, with an empty package.
  explicit NativeClassEntity(const std::optional<std::string>& fullPath);

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("class_name", &NativeClassEntity::ClassName),
                      Engine::Json::Field("package_name", &NativeClassEntity::PackageName)};
  }
};

struct SessionEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.Session.SessionEntity";

  std::int64_t SessionId = 0;
  int SessionCount = 0;
  bool IsFromResume = false;
  std::optional<NativeClassEntity> NativeClass;

  static SessionEntity NewInstance(std::int64_t sessionId, int sessionCount, bool isFromResume,
                                   const std::optional<std::string>& activity = std::nullopt);

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("session_id", &SessionEntity::SessionId),
                      Engine::Json::Field("session_count", &SessionEntity::SessionCount),
                      Engine::Json::Field("is_from_resume", &SessionEntity::IsFromResume),
                      Engine::Json::Field("native_class", &SessionEntity::NativeClass)};
  }
};

}  // namespace Shared::Entity::Session
