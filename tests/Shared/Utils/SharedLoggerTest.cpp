/*
 * Pins down the exact lines, levels and chunks the logger writes, read back from the log that the
 * engine fixture captures. Small probe types log from their own methods, since a line names the
 * class of its source object and the method that made the call. Most tests compare the full list
 * of lines through Texts(), so an extra or missing line fails just like a wrong one. Method-name
 * extraction is also checked on plain signature strings, and the last test covers the development
 * macros in both kinds of build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"
#include "Support/EngineFixture.h"

using namespace Shared::Utils;
using Shared::Utilities::SharedLogTag;

namespace {

// The method names are part of the expected output: LogSource is built inside each method, so the
// lines read "UmpProbe->Info" and so on. Renaming a method or moving the call changes the text.
struct UmpProbe : Shared::Utilities::ISharedLogTag {
  static constexpr std::string_view kFullName = "Test.Logging.UmpProbe";
  std::string LogTag() const override { return "[Ump]"; }

  void Info(std::initializer_list<Boxed> p) const { SharedLogger::LogInfo(LogSource(this), p); }
  void Warning(std::initializer_list<Boxed> p) const { SharedLogger::LogWarning(LogSource(this), p); }
  void Error(std::initializer_list<Boxed> p) const { SharedLogger::LogError(LogSource(this), p); }
};

// Has no log tag, so its lines start with the blank that would follow one.
struct Plain {
  static constexpr std::string_view kFullName = "Test.Logging.Plain";
  void Report(std::initializer_list<Boxed> p) const { SharedLogger::LogError(LogSource(this), p); }
};

struct Base : Engine::Behaviour {
  ENGINE_COMPONENT("Test.Logging.Base")
  void Report() const { SharedLogger::LogInfo(LogSource(this), {"hp", 3}); }
};
// Report is inherited from Base, which knows neither this name nor this tag, so both must be found
// from the object at run time.
struct Derived : Base, Shared::Utilities::ISharedLogTag {
  ENGINE_COMPONENT("Test.Logging.Derived")
  std::string LogTag() const override { return std::string(SharedLogTag::Audio); }
};

// Objects that are not components, logging from their base class.
struct NamedBase : Engine::INamedObject {
  ENGINE_NAMED_TYPE("Test.Logging.NamedBase")
  void Report() const { SharedLogger::LogInfo(LogSource(this), {}); }
};
struct NamedService final : NamedBase {
  ENGINE_NAMED_TYPE("Test.Logging.NamedService")
};
// A base that names only itself; the subclass names itself as an Engine::INamedObject.
struct Reporter {
  static constexpr std::string_view kFullName = "Test.Logging.Reporter";
  // Makes the type polymorphic, which lets a Reporter pointer lead to the object's run-time type.
  virtual ~Reporter() = default;
  void Report() const { SharedLogger::LogInfo(LogSource(this), {}); }
};
// The two bases are unrelated, so inside Report the pointer says nothing about INamedObject; the
// expected name "LateNamed" can come only from the run-time type.
struct LateNamed final : Reporter, Engine::INamedObject {
  ENGINE_NAMED_TYPE("Test.Logging.LateNamed")
};

class SharedLoggerTest : public TestSupport::EngineTest {
 protected:
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& e : log().Entries()) texts.push_back(e.text);
    return texts;
  }
};

TEST_F(SharedLoggerTest, TheFilterFormPutsTheTagsInBrackets) {
  struct Case {
    std::optional<std::string_view> message;
    LogFilters tags;
    std::vector<std::string> lines;
  };
  // All tags share one outer pair of brackets. Ump and Adjust bring their own, hence the doubled
  // ones. An empty or missing message writes no line, even when tags are given.
  const Case cases[] = {
      {"hello", {}, {"hello"}},
      {"hello", {"Ad", "LevelPlay"}, {"[Ad,LevelPlay] hello"}},
      {"hello", SharedLogTag::UmpNAdjust, {"[[Ump],[Adjust]] hello"}},
      {"", {"Ad"}, {}},
      {std::nullopt, {"Ad"}, {}},
  };
  for (const Case& c : cases) {
    log().Clear();
    SharedLogger::LogProduction(c.message, c.tags);
    EXPECT_EQ(Texts(), c.lines) << c.message.value_or("(missing)");
    // The totals match only if every line has the plain Log level.
    EXPECT_EQ(log().Count(Engine::LogType::Log), c.lines.size());
  }
}

TEST_F(SharedLoggerTest, LongLinesAreCutInto800UnitChunksThatRepeatThePrefix) {
  // The limit applies to the message without its prefix, so this stays one line although "[T] "
  // makes it 804 characters long.
  SharedLogger::LogProduction(std::string(800, 'a'), {"T"});
  EXPECT_EQ(Texts(), std::vector<std::string>{"[T] " + std::string(800, 'a')});
  log().Clear();
  // The accented letter takes two bytes but counts as one unit: 801 units in all, so it lands
  // alone in a second line with the prefix repeated.
  SharedLogger::LogProduction(std::string(800, 'a') + "\u00E9", {"T"});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"[T] " + std::string(800, 'a'), "[T] \u00E9"}));
  log().Clear();
  SharedLogger::LogErrorProduction(std::string(801, 'b'));
  EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(800, 'b'), "b"}));
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
}

TEST_F(SharedLoggerTest, TheOtherFilterFormsAndTheirLevels) {
  SharedLogger::Log("plain");
  SharedLogger::Log("tagged", {"Session"});
  SharedLogger::LogError("failed", SharedLogTag::AdNLevelPlay);
  const auto entries = log().Entries();
  // Stops the test here on a wrong count, because the entries are indexed below.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "plain");
  EXPECT_EQ(entries[1].text, "[Session] tagged");
  EXPECT_EQ(entries[2].text, "[Ad,LevelPlay] failed");
  EXPECT_EQ(entries[2].type, Engine::LogType::Error);
}

TEST_F(SharedLoggerTest, ClassAndMethodLinesChooseTheirTagPerOperation) {
  UmpProbe probe;
  probe.Info({"x", 1});
  // With an odd number of values, a leading text replaces the tag for Info and Warning, while
  // Error keeps the probe's own "[Ump]".
  probe.Info({"[Tracking]", "x", 1});
  probe.Warning({"[Tracking]", "x", 1});
  probe.Error({"[Tracking]", "x", 1});
  probe.Info({5, "x", 1});  // not a text: dropped, the own tag stays
  Plain plain;
  // Without a tag of its own, the leading null is written as the word "null".
  plain.Report({nullptr, "x", 1});
  // An even number means there is no tag among the values. The key "a" appears twice and the later
  // value wins.
  plain.Report({"a", 1, "a", 2});
  SharedLogger::LogWarning(LogSource(nullptr), {});
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         R"([Ump] UmpProbe->Info: {"x":1})",
                         R"([Tracking] UmpProbe->Info: {"x":1})",
                         R"([Tracking] UmpProbe->Warning: {"x":1})",
                         R"([Ump] UmpProbe->Error: {"x":1})",
                         R"([Ump] UmpProbe->Info: {"x":1})",
                         R"(null Plain->Report: {"x":1})",
                         R"( Plain->Report: {"a":2})",
                         R"( NullClassName->TestBody: {})",
                     }));
  const auto entries = log().Entries();
  EXPECT_EQ(entries[2].type, Engine::LogType::Warning);
  EXPECT_EQ(entries[3].type, Engine::LogType::Error);
}

TEST_F(SharedLoggerTest, ComponentsAreNamedByTheirRunTimeTypeAndBehaviourValuesByTheirObject) {
  auto* derived = Engine::SceneObject::Create("Speaker")->AddComponent<Derived>();
  derived->Report();
  // The last value, "odd", has no partner and is left out.
  SharedLogger::LogInfoCustom("[Custom]", "Cls", "Fn", {"who", derived, "odd"});
  EXPECT_EQ(Texts(), (std::vector<std::string>{R"([Audio] Derived->Report: {"hp":3})",
                                               R"([Custom] Cls->Fn: {"who":"Behaviour Speaker"})"}));
}

TEST_F(SharedLoggerTest, ObjectsThatNameThemselvesAreNamedByTheirRunTimeType) {
  NamedService service;
  service.Report();
  LateNamed late;
  late.Report();
  Reporter reporter;
  reporter.Report();
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{" NamedService->Report: {}", " LateNamed->Report: {}", " Reporter->Report: {}"}));
}

TEST_F(SharedLoggerTest, TheJsonFamilyNumbersRepeatedKeysAndJoinsTheMessage) {
  std::vector<Boxed> params{"id", 1, "x", true, "id", 2};
  // Here a repeated key is kept and gets its position in the list as a suffix: the second "id"
  // stands at index 4, so it becomes "id4". In the LogJson call below it stands at index 2 and
  // becomes "id2".
  EXPECT_EQ(SharedLogger::ConvertToJsonString(params), R"({"id":1,"x":true,"id4":2})");
  // No values give an empty text, not "{}", so a message without values ends without any JSON.
  EXPECT_EQ(SharedLogger::ConvertToJsonString({}), "");

  SharedLogger::LogJson("loaded", {"id", 1, "id", 2});
  SharedLogger::LogJson("[Tracking]", "sent", {});
  // A missing message does not suppress the line here; tags and JSON are still written.
  SharedLogger::LogJson(SharedLogTag::SessionNRemoteConfig, std::nullopt, {"k", "v"});
  SharedLogger::LogJsonError("[Ump]", "failed", {"code", 3});
  SharedLogger::LogJsonError(SharedLogTag::AdNLevelPlay, "failed", {});
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         R"(loaded {"id":1,"id2":2})",
                         "[[Tracking]] sent",
                         R"([Session,[RemoteConfig]] {"k":"v"})",
                         R"([[Ump]] failed {"code":3})",
                         "[Ad,LevelPlay] failed",
                     }));
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
}

TEST(LogSourceTest, MethodNamesComeFromTheSignature) {
  struct Case {
    std::string_view signature;
    std::string name;
  };
  // The name is what stands before the parameter list, without template arguments; parentheses
  // inside angle brackets, as in Run, must not be mistaken for that list. A lambda is reported
  // under its enclosing method, and an empty signature gives "null".
  const Case cases[] = {
      {"void Shared::Service::Ump::SharedUmpService::Initialize()", "Initialize"},
      {"int main(int, char**)", "main"},
      {"std::map<int, std::__cxx11::basic_string<char> > {anonymous}::Make(int) const", "Make"},
      {"void Foo<T>::Bar(T) [with T = int]", "Bar"},
      {"void Foo::Run<std::function<void()> >(F)", "Run"},
      {"Foo::Foo()", "Foo"},
      {"Foo::Update()::<lambda(int)>", "Update"},
      {"", "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogSource::MethodName(c.signature), c.name) << c.signature;
}

TEST_F(SharedLoggerTest, TheDevelopmentCallsAndTheirArgumentsExistOnlyInTheVerboseBuild) {
  int evaluated = 0;
  // Counts how often a macro argument is really evaluated, so a build that drops the calls must
  // leave it at 0.
  auto next = [&] { return ++evaluated; };
  UmpProbe probe;
  SHARED_LOG("m");
  SHARED_LOG("m", {"T"});
  SHARED_LOG_ERROR_MESSAGE("m", {"T"});
  SHARED_LOG_INFO(&probe, "k", next());
  SHARED_LOG_WARNING(&probe, "k", next());
  SHARED_LOG_ERROR(&probe);
  SHARED_LOG_INFO_CUSTOM("t", "C", "F", "k", next());
  SHARED_LOG_JSON("m", "k", next());
  SHARED_LOG_JSON_TAGGED(SharedLogTag::S2SNIap, "m", "k", 1);
  SHARED_LOG_JSON_ERROR("[T]", "m");
  SharedLogger::LogProduction("always", {});

  // Ten macro calls and one production line make 11; without the verbose build only the production
  // line remains.
  const std::size_t expected = SharedLogger::kVerbose ? 11 : 1;
  EXPECT_EQ(log().Entries().size(), expected);
  // Four of the macro calls pass next() as a value.
  EXPECT_EQ(evaluated, SharedLogger::kVerbose ? 4 : 0);
  if (SharedLogger::kVerbose) {
    // The info macro is the first to call next(), so its value is 1.
    EXPECT_TRUE(log().Contains(R"([Ump] UmpProbe->TestBody: {"k":1})"));
  }
}

}  // namespace
