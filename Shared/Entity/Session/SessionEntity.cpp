/*
 * Builds session records and splits the activity's class path for them.
 */
#include "Shared/Entity/Session/SessionEntity.h"

namespace Shared::Entity::Session {

NativeClassEntity::NativeClassEntity(const std::optional<std::string>& fullPath) {
  if (!fullPath || fullPath->find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
    ClassName = "null";
    PackageName = "null";
    return;
  }
  auto dot = fullPath->rfind('.');
  if (dot == std::string::npos) {
    ClassName = *fullPath;
    PackageName = "";
    return;
  }
  // "com.game.Main" gives class "Main" and package "com.game"; a path ending in a dot gives an
  // empty class name.
  ClassName = fullPath->substr(dot + 1);
  PackageName = fullPath->substr(0, dot);
}

SessionEntity SessionEntity::NewInstance(std::int64_t sessionId, int sessionCount, bool isFromResume,
                                         const std::optional<std::string>& activity) {
  // NativeClass is set even without an activity; its parts are then the text "null".
  return {sessionId, sessionCount, isFromResume, NativeClassEntity(activity)};
}

}  // namespace Shared::Entity::Session
