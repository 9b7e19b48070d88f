#include <gtest/gtest.h>

#include "Platform/Engine/Localization.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Engine;

namespace {

class LocalizationTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    resources.Write("Localization/en.json",
                    R"({"DefaultStringTableCollection": {"play": "Play", "level": "Level {0}", "twice": "{0} and {0}"},
                        "Shop": {"buy": "Buy"}})");
    resources.Write("Localization/de.json", R"({"DefaultStringTableCollection": {"play": "Spielen"}})");
  }
  TestSupport::TempResources resources;
  static constexpr std::string_view kDefault = Localization::kDefaultCollection;
};

TEST_F(LocalizationTest, LooksUpByCollectionAndKeyWithOneArgument) {
  EXPECT_EQ(Localization::selectedLocale(), "en");
  EXPECT_EQ(Localization::GetLocalizedString(kDefault, "play"), "Play");
  EXPECT_EQ(Localization::GetLocalizedString("Shop", "buy"), "Buy");
  EXPECT_EQ(Localization::GetLocalizedString(kDefault, "level", 7), "Level 7");
  EXPECT_EQ(Localization::GetLocalizedString(kDefault, "twice", "{0}"), "{0} and {0}");
  EXPECT_EQ(Localization::GetLocalizedString(kDefault, "play", "unused"), "Play");
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndWarnsOnce) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Localization::GetLocalizedString(kDefault, "nope"), "nope");
  EXPECT_EQ(Localization::GetLocalizedString("NoSuchCollection", "buy"), "buy");
  EXPECT_EQ(log().CountContaining(LogType::Warning, "'nope'"), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "NoSuchCollection"), 1u);
}

TEST_F(LocalizationTest, ChangingTheLocaleLoadsItsTablesAndTellsListeners) {
  std::vector<std::string> heard;
  Localization::localeChanged() += [&](const std::string& code) { heard.push_back(code); };
  Localization::SetSelectedLocale("de");
  EXPECT_EQ(Localization::GetLocalizedString(kDefault, "play"), "Spielen");
  Localization::SetSelectedLocale("de");
  Localization::SetSelectedLocale("fr");  // no tables: keys come back as they are
  EXPECT_EQ(Localization::GetLocalizedString(kDefault, "play"), "play");
  EXPECT_EQ(heard, (std::vector<std::string>{"de", "fr"}));
  EXPECT_EQ(log().CountContaining(LogType::Warning, "'fr'"), 2u);  // no tables, then the missing key
}

}  // namespace
