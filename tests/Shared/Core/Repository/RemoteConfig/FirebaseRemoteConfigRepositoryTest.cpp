/*
 * Checks how a repository turns a remote config text into a typed value, and when it falls back to
 * the default from the configuration resource. The fixture writes the configuration, turns the
 * Firebase flag on and lets each test publish server values, after which Get is compared with the
 * expected record. Get remembers the last text it handled, so an unchanged text yields the same
 * object and a broken one is logged a single time. The flag, the remote instance and the callback
 * registry are static state, so they have to be put back between tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "../RepositoryFixture.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"

using namespace Shared::Core::Repository;
using namespace Shared::Core::Repository::RemoteConfig;
using Shared::Service::Firebase::FirebaseFlag;

namespace {

struct Rule {
  bool Unlocked = false;
  int Level = 0;
  static constexpr auto JsonFields() {
    // The two keys differ in case: "Unlocked" matches its member, while "level" is lower case for
    // Level.
    return std::tuple{Engine::Json::Field("Unlocked", &Rule::Unlocked), Engine::Json::Field("level", &Rule::Level)};
  }
};

class RuleRepository final : public StoreRemoteConfigRepository<Rule> {
 public:
  static constexpr std::string_view kFullName = "T.RuleRepository";
  // The full name is the key into the configuration resource: "T.RuleRepository" leads to the
  // remote name "rule" and its default text.
  RuleRepository() : StoreRemoteConfigRepository(RepositoryType(kFullName)) {}
};

class NoDefaultRepository final : public FirebaseRemoteConfigRepository<std::vector<int>> {
 public:
  static constexpr std::string_view kFullName = "T.NoDefaultRepository";
  NoDefaultRepository() : FirebaseRemoteConfigRepository(RepositoryType(kFullName)) {}
  // The given name replaces the configured one, so this object reports "custom" rather than
  // "levels".
  explicit NoDefaultRepository(std::string name)
      : FirebaseRemoteConfigRepository(RepositoryType(kFullName), std::move(name)) {}
};

class FirebaseRemoteConfigRepositoryTest : public TestSupport::RepositoryTest {
 protected:
  // Has to run before a test constructs its repository, which takes its name and default from
  // these resources. A default is itself JSON text inside a JSON string, hence the escaped quotes.
  // The text "null" parses to no value at all.
  void SetUp() override {
    Configure("{}", R"({"T.RuleRepository": {"name": "rule", "default_value": "{\"Unlocked\":true,\"level\":3}"},
                        "T.NoDefaultRepository": {"name": "levels", "default_value": "null"}})");
    FirebaseFlag::SetIsEnabled(true);
    remote().SetFetchAnswer({0});
    remote().SetActivateAnswer({0});
  }
  void TearDown() override { FirebaseFlag::SetIsEnabled(false); }

  Sdk::Firebase::RemoteConfig& remote() { return Sdk::Firebase::RemoteConfig::DefaultInstance(); }
  // The server's values, fetched and activated at once.
  void Publish(const Engine::JsonValue& values) {
    // The order matters: a fetch only brings in values that were set before it, and fetched values
    // become readable once they are activated. The zero duration keeps an earlier fetch from being
    // reused.
    remote().SetServerValues(values);
    remote().FetchAsync(std::chrono::seconds(0));
    remote().ActivateAsync();
  }
};

// One repository object goes through all the rows, so each row also shows that nothing is left
// over from the one before. The first row publishes a valid text that must be ignored while the
// flag is off. A partial text is not merged with the default: {"level":4} gives Unlocked false,
// although the default has true.
TEST_F(FirebaseRemoteConfigRepositoryTest, TheRemoteTableOfValues) {
  RuleRepository rule;
  EXPECT_EQ(rule.Name(), "rule");
  const struct {
    const char* name;
    bool firebase;
    Engine::JsonValue server;
    bool unlocked;
    int level;
    std::size_t errors;
  } cases[] = {
      {"Firebase not ready: the built-in default", false, {{"rule", R"({"Unlocked":false,"level":9})"}}, true, 3, 0},
      {"no remote value", true, Engine::JsonValue::object(), true, 3, 0},
      {"blanks only", true, {{"rule", " \t\n"}}, true, 3, 0},
      {"a remote value", true, {{"rule", R"({"Unlocked":false,"level":9})"}}, false, 9, 0},
      {"missing members keep their empty values", true, {{"rule", R"({"level":4})"}}, false, 4, 0},
      {"malformed: logged, the built-in default", true, {{"rule", R"({"level":)"}}, true, 3, 1},
      {"of the wrong type: logged, the built-in default", true, {{"rule", R"({"level":"high"})"}}, true, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FirebaseFlag::SetIsEnabled(c.firebase);
    Publish(c.server);
    // Cleared after publishing, so that the count covers just the read that follows.
    log().Clear();
    std::shared_ptr<const Rule> value = rule.Get();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Unlocked, c.unlocked);
    EXPECT_EQ(value->Level, c.level);
    EXPECT_EQ(log().Count(Engine::LogType::Error), c.errors);
  }
}

TEST_F(FirebaseRemoteConfigRepositoryTest, AnUnchangedTextGivesTheSameObjectAndAChangedOneANewOne) {
  RuleRepository rule;
  Publish({{"rule", R"({"level":5})"}});
  auto first = rule.Get();
  // Comparing shared pointers compares identity: the second read must not parse the text again.
  EXPECT_EQ(rule.Get(), first);
  Publish({{"rule", R"({"level":6})"}});
  auto second = rule.Get();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Level, 6);
  // The default's text again, after another text: a fresh object of its own.
  Publish({{"rule", R"({"Unlocked":true,"level":3})"}});
  auto third = rule.Get();
  EXPECT_EQ(third->Level, 3);
  EXPECT_NE(third, second);
}

TEST_F(FirebaseRemoteConfigRepositoryTest, AMalformedTextIsLoggedOnceAndNeverPairedWithAnotherTextsValue) {
  RuleRepository rule;
  Publish({{"rule", R"({"level":5})"}});
  auto good = rule.Get();
  Publish({{"rule", "{broken"}});
  // Three reads of the same broken text give one error, so a failed text is remembered as well.
  // Each read falls back to level 3 and not to the 5 that was read before.
  for (int i = 0; i < 3; ++i) {
    auto read = rule.Get();
    EXPECT_EQ(read->Level, 3) << "the built-in default, not the last remote value";
    EXPECT_NE(read, good);
  }
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  Publish({{"rule", R"({"level":5})"}});
  EXPECT_EQ(rule.Get()->Level, 5);
}

TEST_F(FirebaseRemoteConfigRepositoryTest, WithoutADefaultOrWithANullValueTheValueIsNull) {
  NoDefaultRepository levels;
  // The first null comes from the default text "null", the second from that same default after a
  // malformed text, and the last from a remote "null" replacing a good list.
  EXPECT_EQ(levels.Get(), nullptr);
  Publish({{"levels", "{bad"}});
  EXPECT_EQ(levels.Get(), nullptr);
  Publish({{"levels", "[1,2]"}});
  EXPECT_EQ(*levels.Get(), (std::vector<int>{1, 2}));
  Publish({{"levels", "null"}});
  EXPECT_EQ(levels.Get(), nullptr);
}

TEST_F(FirebaseRemoteConfigRepositoryTest, NamedAndFixedForms) {
  EXPECT_EQ(NoDefaultRepository("custom").Name(), "custom");
  try {
    NoDefaultRepository{std::string()};
    // Reached only when the constructor accepts the empty name.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "FirebaseRemoteConfigRepository->Constructor: Invalid name=");
  }
  UnitTestRemoteConfigRepository<Rule> fixed("rule", Rule{true, 8});
  EXPECT_EQ(fixed.Get()->Level, 8);
  // The fixed form also hands out one and the same object on every call.
  EXPECT_EQ(fixed.Get(), fixed.Get());
  EXPECT_THROW(UnitTestRemoteConfigRepository<Rule>("", Rule{}), std::invalid_argument);
}

TEST_F(FirebaseRemoteConfigRepositoryTest, TheRegistryRunsTheCallbackOfARegisteredKey) {
  using Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry;
  // The registry is static and is given the address of a local repository, so it is emptied before
  // the test and again before that object goes out of scope.
  FirebaseRemoteConfigRegistry::Clear();
  RuleRepository rule;
  FirebaseRemoteConfigRegistry::Register(&rule);
  FirebaseRemoteConfigRegistry::OnValueChanged("rule");  // no callback: nothing
  int calls = 0;
  rule.SetOnValueChangedEvent([&] { ++calls; });
  FirebaseRemoteConfigRegistry::OnValueChanged("rule");
  FirebaseRemoteConfigRegistry::OnValueChanged("unknown");
  // Of the three notifications, the first finds no callback, the second runs it, and the third
  // names an unregistered key and accounts for the warning.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 1u);
  FirebaseRemoteConfigRegistry::Clear();
}

}  // namespace
