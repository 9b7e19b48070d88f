/*
 * Runs the configuration repository against JSON resources, mostly ones written by the test, and
 * checks the values it hands out. The repository loads on the first Get and keeps the result, so a
 * resource must be written before that call and a changed one needs a new repository. Numbers are
 * held as text and converted on request, with a default and a logged error when the text does not
 * parse. The last test reads the application's own resource instead.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Resources.h"
#include "Shared/Repository/Config/ConfigRepository.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using Shared::Repository::Config::ConfigRepository;

namespace {

class ConfigRepositoryTest : public TestSupport::EngineTest {
 protected:
  // Holds the resources of one test, so the tests do not see each other's configuration.
  TestSupport::TempResources resources;
};

TEST_F(ConfigRepositoryTest, KeepsOnlyTheAndroidValues) {
  // A key with only an ios entry counts as absent, an unknown key is skipped without failing, and
  // the number 42 is kept as the text "42".
  resources.Write("Config/Config.json", R"({
    "privacy_url": {"android": "https://a/privacy", "ios": "https://i/privacy"},
    "tos_url": {"ios": "https://i/tos"},
    "unknown_key": {"android": "x"},
    "appmetrica_id": {"android": 42}
  })");
  ConfigRepository repo;
  auto config = repo.Get();
  EXPECT_EQ(config->PrivacyUrl(), "https://a/privacy");
  EXPECT_EQ(config->TermOfUseUrl(), std::nullopt);
  EXPECT_EQ(config->AppmetricaId(), "42");
  EXPECT_EQ(config->BundleId(), std::nullopt);
  // The second Get returns the same object, and the load count shows that the resource was not
  // read again.
  EXPECT_EQ(repo.Get(), config);
  EXPECT_EQ(Engine::Resources::LoadCount("Config/Config"), 1);
}

TEST_F(ConfigRepositoryTest, ComputedValuesAndTheirDefaults) {
  struct Case {
    const char* json;
    float fakeLoading;
    int dpi;
    int errors;
  };
  // Absent and empty text give the defaults silently; text that does not parse gives them with one
  // error for each value. The last number is 2 to the power of 32, which would wrap to 0 in 32
  // bits, so there the error count is what proves that it was refused.
  const Case cases[] = {
      {R"({})", 1.5f, 0, 0},
      {R"({"interstitial_fake_loading_time": {"android": ""}, "fixed_dpi": {"android": ""}})", 1.5f, 0, 0},
      {R"({"interstitial_fake_loading_time": {"android": "2.25"}, "fixed_dpi": {"android": "320"}})", 2.25f, 320, 0},
      // The invariant float form takes "," as a thousands separator.
      {R"({"interstitial_fake_loading_time": {"android": "2,25"}, "fixed_dpi": {"android": "3x"}})", 225.0f, 0, 1},
      {R"({"interstitial_fake_loading_time": {"android": "2.2.5"}, "fixed_dpi": {"android": "3.5"}})", 1.5f, 0, 2},
      // Blanks around and a sign are part of the invariant number forms.
      {R"({"interstitial_fake_loading_time": {"android": " 2.25 "}, "fixed_dpi": {"android": " +320 "}})", 2.25f, 320,
       0},
      {R"({"interstitial_fake_loading_time": {"android": "-0.5"}, "fixed_dpi": {"android": "-160"}})", -0.5f, -160, 0},
      {R"({"fixed_dpi": {"android": "4294967616"}})", 1.5f, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // The log gathers over the whole test, so it is emptied to count the errors of one case only.
    log().Clear();
    resources.Write("Config/Config.json", c.json);
    // A new repository for each case, because one that has loaded would return the previous case's
    // values.
    ConfigRepository repo;
    auto config = repo.Get();
    EXPECT_FLOAT_EQ(config->InterstitialFakeLoadingTime(), c.fakeLoading);
    EXPECT_EQ(config->FixedDpi(), c.dpi);
    EXPECT_EQ(config->FixedDpi(), c.dpi);  // reported once only
    EXPECT_EQ(config->LoadingTaskTimeout(), 5);
    EXPECT_EQ(config->TargetFrameRate(), 60);
    // Counted after the getters have run, since conversion errors are logged when a value is asked
    // for.
    EXPECT_EQ(static_cast<int>(log().Count(Engine::LogType::Error)), c.errors);
  }
}

// With no resource written, Get throws instead of returning an empty configuration. For malformed
// JSON just the fact that it throws is fixed, not the type or the text.
TEST_F(ConfigRepositoryTest, MissingOrBrokenResourceStopsStartUp) {
  ConfigRepository missing;
  try {
    missing.Get();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ConfigRepository->Initialize: ERROR: string.IsNullOrEmpty(str)");
  }
  resources.Write("Config/Config.json", "{ not json");
  ConfigRepository broken;
  EXPECT_ANY_THROW(broken.Get());
}

// Uses a bare runtime without temporary resources, so the application's own file is loaded. The
// loop goes over the table of keys and member pointers, so a key added to that table is checked
// here without changing the test.
TEST(ConfigResourceTest, TheShippedConfigurationHasEveryKey) {
  Engine::Runtime runtime;
  ConfigRepository repo;
  auto config = repo.Get();
  for (const auto& [key, member] : Shared::Entity::Config::Config::Members()) {
    SCOPED_TRACE(std::string(key));
    EXPECT_TRUE(((*config).*member).has_value());
  }
  EXPECT_EQ(config->TrackingEventStaticPropertyNames(), "session_id,level,mode_game,area");
}

}  // namespace
