/*
 * Checks the text helpers and the flag lock with tables of inputs and expected texts. The JSON
 * cases need the engine fixture because one of the values is a component on a scene object; the
 * other tests run without a runtime. The validity test also captures standard output, since a
 * reason is printed for some bad texts and not for others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shared/FlagLock.h"
#include "Shared/StringUtils.h"
#include "Support/EngineFixture.h"

using Shared::Utils::Boxed;

namespace {

// A component to pass as a JSON value; it is written as "Behaviour Hero", with the name of its
// scene object.
struct Probe : Engine::Behaviour {
  ENGINE_COMPONENT("Test.Strings.Probe")
};

class StringUtilsTest : public TestSupport::EngineTest {};

// The list is read in pairs, key then value. A repeated key keeps its last value, a key left
// without a value is dropped, and a pair with a null key is skipped. A byte that is not valid
// UTF-8 becomes U+FFFD, and a boolean is "True" as a key but true as a value.
TEST_F(StringUtilsTest, ToJsonStringPairsKeysAndValues) {
  auto* hero = Engine::SceneObject::Create("Hero")->AddComponent<Probe>();
  struct Case {
    std::vector<Boxed> params;
    std::string json;
  };
  const Case cases[] = {
      {{}, "{}"},
      {{"a", 1, "a", 2}, R"({"a":2})"},
      {{"a", 1, "b"}, R"({"a":1})"},
      {{nullptr, 1, "b", 2}, R"({"b":2})"},
      {{"who", hero, "none", nullptr}, R"({"who":"Behaviour Hero","none":null})"},
      {{"f", 0.1f, "d", 0.5, "l", std::int64_t{-9}, "t", false}, R"({"f":0.1,"d":0.5,"l":-9,"t":false})"},
      {{"nested", Engine::JsonValue{{"x", 1}}, "list", std::vector<int>{1, 2}}, R"({"nested":{"x":1},"list":[1,2]})"},
      {{1, "one", true, "yes"}, R"({"1":"one","True":"yes"})"},
      {{"bytes", "\xFF"}, "{\"bytes\":\"\xEF\xBF\xBD\"}"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtils::ToJsonString(c.params), c.json) << c.json;
  EXPECT_EQ(StringUtils::ToJsonString({"key", "AudioService"}), R"({"key":"AudioService"})");
  EXPECT_EQ(StringUtils::ToJsonString(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
  EXPECT_EQ(StringUtils::ConvertToJsonString({}), "[]");
}

// In this table a reason is printed just for bad texts that open and close with brackets, such as
// "{a}"; "{" and "true" are refused silently.
TEST(StringUtilsPlainTest, IsValidJsonAcceptsOnlyObjectsAndArrays) {
  struct Case {
    std::string text;
    bool valid;
    bool printsReason;
  };
  const Case cases[] = {
      {" [1,2] ", true, false}, {"{\"a\":{}}", true, false}, {"", false, false},  {"   ", false, false},
      {"{", false, false},      {"{a}", false, true},        {"true", false, false}, {"[1,]", false, true},
      {"[1] [2]", false, true},
  };
  for (const Case& c : cases) {
    // The capture is opened and collected within one round, so no output is charged to the next
    // case.
    testing::internal::CaptureStdout();
    EXPECT_EQ(StringUtils::IsValidJson(c.text), c.valid) << c.text;
    EXPECT_EQ(!testing::internal::GetCapturedStdout().empty(), c.printsReason) << c.text;
  }
}

// An underscore goes before a capital that follows a small letter or a digit, so a run of capitals
// stays together: "aBC" gives "a_bc" and "IUIScene" gets none.
TEST(StringUtilsPlainTest, ToSnakeCaseAndTheListTexts) {
  struct Case {
    std::string input;
    std::string snake;
  };
  const Case cases[] = {
      {"LoadingTaskTimeout", "loading_task_timeout"},
      {"AdQualityService", "ad_quality_service"},
      {"IUIScene", "iuiscene"},
      {"level2Done", "level2_done"},
      {"aBC", "a_bc"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtils::ToSnakeCase(c.input), c.snake) << c.input;
  EXPECT_EQ(StringUtils::ToString(std::vector<std::string>{"a", "b"}), "ab");
  EXPECT_EQ(StringUtils::ToString(std::vector<int>{1, 2}), "1, 2, ");
}

TEST(FlagLockTest, LocksAndPrintsItsState) {
  // The second argument is the initial state, so this lock starts open.
  FlagLock lock("save", false);
  EXPECT_TRUE(lock.IsNotLock());
  lock.Lock();
  EXPECT_TRUE(lock.IsLock());
  EXPECT_EQ(lock.ToString(), "[FlagLock name=save, isLock=True]");
  lock.Unlock();
  EXPECT_EQ(lock.ToString(), "[FlagLock name=save, isLock=False]");
}

}  // namespace
