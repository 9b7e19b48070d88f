/*
 * Checks how a repository class finds its key and default value in the JSON resources, and how the
 * default's text becomes a bool, number, string or object. Each entry is looked up by full class
 * name. Lookup problems throw, while a default that cannot be converted is logged and read as zero
 * or none. The resource is loaded once and kept until DefaultRepositoryExtensions::Reset(), so a
 * test that swaps the files must reset before it looks again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Platform/Engine/Resources.h"
#include "RepositoryFixture.h"
#include "Shared/Core/Repository/IntPreferenceRepository.h"

using namespace Shared::Core::Repository;

namespace {

// This is a raw literal, so the backslashes reach the JSON parser: \t becomes a tab inside the
// T.Int text and \" a quote inside the nested objects. The entries cover one conversion case each,
// and several share a name because only the class name has to be unique.
constexpr auto kStored = R"({
  "T.Bool1": {"name": "b", "default_value": "1"},
  "T.BoolTrue": {"name": "b", "default_value": "true"},
  "T.BoolTitle": {"name": "b", "default_value": "True"},
  "T.BoolYes": {"name": "b", "default_value": "yes"},
  "T.Bool0": {"name": "b", "default_value": "0"},
  "T.Null": {"name": "n", "default_value": "null"},
  "T.Empty": {"name": "e", "default_value": ""},
  "T.Int": {"name": "i", "default_value": "  42 \t"},
  "T.Plus": {"name": "i", "default_value": "+7"},
  "T.Abc": {"name": "i", "default_value": "abc"},
  "T.Wide": {"name": "i", "default_value": "9000000000"},
  "T.Json": {"name": "j", "default_value": " {\"a\": 3} "},
  "T.BadJson": {"name": "j", "default_value": "{\"a\": "},
  "T.NoName": {"default_value": "1", "other": "ignored"},
  "T.EmptyName": {"name": "", "default_value": "5"},
  "T.Number": {"name": 7, "default_value": 5},
  "T.Flag": {"name": "f", "default_value": true},
  "T.NullDefault": {"name": "n", "default_value": null}
})";

struct Record {
  int a = 0;
  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("a", &Record::a)}; }
};

// A stored int repository of a class named in the test's configuration.
class Configured final : public IntPreferenceRepository {
 public:
  // Leaving name empty selects the lookup by class; any other name is used as the key directly.
  explicit Configured(std::string_view fullName, std::string name = {})
      : IntPreferenceRepository(RepositoryType(fullName), std::move(name)) {}
};

class DefaultRepositoryTest : public TestSupport::RepositoryTest {
 protected:
  // The second argument fills the separate remote-config resource, which has its own lookup
  // function.
  void SetUp() override { Configure(kStored, R"({"T.Remote": {"name": "remote_key", "default_value": "{}"}})"); }
  // Fetched anew on each call, not kept in the fixture, because the last test resets the shared
  // instance and expects the next access to fail.
  const DefaultRepository& Repo() { return DefaultRepositoryExtensions::DefaultRepository(); }
};

TEST_F(DefaultRepositoryTest, BoolDefaultsAreTrueOnlyForTrueAndOne) {
  const std::pair<const char*, bool> cases[] = {{"T.Bool1", true},    {"T.BoolTrue", true}, {"T.BoolTitle", false},
                                                {"T.BoolYes", false}, {"T.Bool0", false},   {"T.Null", false},
                                                {"T.Empty", false}};
  for (const auto& [type, expected] : cases) EXPECT_EQ(Repo().GetBool(type), expected) << type;
}

TEST_F(DefaultRepositoryTest, NumbersAreTrimmedAndWhatIsNoNumberIsZeroWithOneError) {
  EXPECT_EQ(Repo().GetInt("T.Int"), 42);
  EXPECT_EQ(Repo().GetInt("T.Plus"), 7);
  // The text null counts as "no default" and gives 0 without an error, unlike abc below, which
  // also gives 0 but is logged.
  EXPECT_EQ(Repo().GetInt("T.Null"), 0);
  EXPECT_EQ(Repo().GetLong("T.Wide"), 9000000000);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(Repo().GetInt("T.Abc"), 0);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  // Beyond 32 bits is no int.
  EXPECT_EQ(Repo().GetInt("T.Wide"), 0);
  // 9000000000 is above the int maximum of 2147483647. It is treated like text that is no number,
  // giving 0 and a second error, and is not cut down to its low 32 bits; GetLong read the same
  // text in full.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
}

TEST_F(DefaultRepositoryTest, NullAndEmptyMeanNoDefault) {
  EXPECT_EQ(Repo().GetString("T.Null"), std::nullopt);
  EXPECT_EQ(Repo().GetString("T.Empty"), std::nullopt);
  // Text is returned as it stands; whether it suits a number matters only to the numeric getters.
  EXPECT_EQ(Repo().GetString("T.Abc"), "abc");
  EXPECT_FALSE(Repo().GetObject<Record>("T.Null").has_value());
}

TEST_F(DefaultRepositoryTest, ObjectDefaultsParseAndMalformedOnesAreNoneWithOneError) {
  EXPECT_EQ(Repo().GetObject<Record>("T.Json")->a, 3);
  EXPECT_FALSE(Repo().GetObject<Record>("T.BadJson").has_value());
  // Only the broken JSON is logged.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
}

TEST_F(DefaultRepositoryTest, LookupErrorsNameTheirCause) {
  EXPECT_THROW(Repo().GetName("T.Missing"), std::out_of_range);
  // This entry exists but has no name member, and that fails in the same way as an absent entry.
  EXPECT_THROW(Repo().GetName("T.NoName"), std::out_of_range);
  try {
    Repo().GetName("");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "DefaultRepository->GetName. string.IsNullOrEmpty(key)");
  }
  try {
    Repo().GetBool("");
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The message names GetString although GetBool was called, and the test fixes that wording.
    EXPECT_STREQ(e.what(), "DefaultRepository->GetString. string.IsNullOrEmpty(key)");
  }
}

TEST_F(DefaultRepositoryTest, TheTwoResourcesAreSeparate) {
  EXPECT_EQ(DefaultRepositoryExtensions::GetRemoteConfigRepositoryName("T.Remote"), "remote_key");
  // Neither lookup falls back to the other resource, so asking the wrong one fails as if the class
  // were unknown.
  EXPECT_THROW(DefaultRepositoryExtensions::GetRepositoryName("T.Remote"), std::out_of_range);
  EXPECT_THROW(DefaultRepositoryExtensions::GetRemoteConfigRepositoryName("T.Int"), std::out_of_range);
}

TEST_F(DefaultRepositoryTest, ConstructionTakesAGivenKeyOrTheClassEntry) {
  // A given key never reads the resource, so a class absent from it works.
  EXPECT_EQ(Configured("T.Missing", "own_key").Name(), "own_key");
  Configured configured("T.Int");
  EXPECT_EQ(configured.Name(), "i");
  EXPECT_EQ(configured.DefaultValue(), 42);
  EXPECT_THROW(Configured("T.Missing"), std::out_of_range);
  try {
    // An entry with an empty name is found, so the lookup succeeds and the constructor itself
    // refuses the key. The exception is therefore invalid_argument with the class in its text, not
    // the out_of_range of a missing entry.
    Configured("T.EmptyName");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "string.IsNullOrEmpty(Name) for T.EmptyName");
  }
}

TEST_F(DefaultRepositoryTest, NumbersBooleansAndNullReadAsTheirJsonText) {
  EXPECT_EQ(Repo().GetName("T.Number"), "7");
  // The unquoted 5 becomes the text "5" before any conversion, so GetString and the int default
  // below both accept it. In the same way the JSON true passes the bool rule, and a JSON null
  // means no default.
  EXPECT_EQ(Repo().GetString("T.Number"), "5");
  EXPECT_TRUE(Repo().GetBool("T.Flag"));
  EXPECT_EQ(Repo().GetString("T.NullDefault"), std::nullopt);
  Configured configured("T.Number");
  EXPECT_EQ(configured.Name(), "7");
  EXPECT_EQ(configured.DefaultValue(), 5);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST_F(DefaultRepositoryTest, EachResourceIsReadOnce) {
  Repo().GetName("T.Int");
  Repo().GetName("T.Json");
  EXPECT_EQ(Engine::Resources::LoadCount(DefaultRepository::Repo), 1);
}

TEST_F(DefaultRepositoryTest, AMissingOrMalformedResourceFailsEveryLookup) {
  // Valid JSON, but the top level is a list where an object keyed by class name is needed.
  resources.Write("Repository/RepositoryConfigurations.json", "[1, 2]");
  // Without the reset the configuration already loaded could still answer and hide the bad file.
  DefaultRepositoryExtensions::Reset();
  EXPECT_THROW(Repo(), std::runtime_error);
  TestSupport::TempResources empty;
  // The second case has no resource file at all, and it too must start from a reset.
  DefaultRepositoryExtensions::Reset();
  EXPECT_THROW(Repo(), std::runtime_error);
}

}  // namespace
