/*
 * Checks how a session record is built and written, including the split of a native class path
 * into class and package.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Shared/Entity/Session/SessionEntity.h"

using namespace Shared::Entity::Session;

namespace {

// Blank or absent paths give the text "null" for both parts, while a path without a dot has an
// empty package. With a trailing dot, "a." gives an empty class name and the package "a".
TEST(SessionEntityTest, AClassPathSplitsAtItsLastDot) {
  const struct {
    std::optional<std::string> path;
    const char* className;
    const char* packageName;
  } cases[] = {{"a.b.Main", "Main", "a.b"}, {"Main", "Main", ""},           {"", "null", "null"},
               {"  \t", "null", "null"},    {std::nullopt, "null", "null"}, {"a.", "", "a"}};
  for (const auto& c : cases) {
    NativeClassEntity e(c.path);
    EXPECT_EQ(e.ClassName, c.className) << c.path.value_or("(none)");
    EXPECT_EQ(e.PackageName, c.packageName) << c.path.value_or("(none)");
  }
  // A default-built entity leaves both parts unset, which differs from the text "null" that
  // follows from a blank path.
  NativeClassEntity unread;
  EXPECT_FALSE(unread.ClassName.has_value());
  EXPECT_FALSE(unread.PackageName.has_value());
}

TEST(SessionEntityTest, NewInstanceTakesTheActivityOrNone) {
  // No activity path is passed, so the session still carries a native class entity, with "null" in
  // both of its parts.
  SessionEntity s = SessionEntity::NewInstance(7, 2, true);
  EXPECT_EQ(s.SessionId, 7);
  EXPECT_EQ(s.SessionCount, 2);
  EXPECT_TRUE(s.IsFromResume);
  EXPECT_EQ(s.NativeClass->ClassName, "null");
  EXPECT_EQ(
      Engine::Json::Serialize(s),
      R"({"session_id":7,"session_count":2,"is_from_resume":true,"native_class":{"class_name":"null","package_name":"null"}})");
}

}  // namespace
