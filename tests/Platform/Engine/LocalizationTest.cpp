#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Localization.h"
#include "Platform/Engine/LocalizedString.h"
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

TEST_F(LocalizationTest, FormatFillsEachNumberedSlotOnce) {
  struct Case {
    const char* text;
    std::vector<std::string> arguments;
    const char* formatted;
  };
  const Case cases[] = {
      {"{0} and {1}", {"a", "b"}, "a and b"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0} and {1}", {"a"}, "a and {1}"},        // a slot without an argument stays
      {"{0}", {"{1}", "b"}, "{1}"},               // arguments are not searched again
      {"{x} {} {0", {"a"}, "{x} {} {0"},          //
      {"{00}", {"a"}, "a"},                       //
      {"{99999999999}", {"a"}, "{99999999999}"},  // too many digits for an index
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Localization::Format(c.text, c.arguments), c.formatted);
  }
}

TEST_F(LocalizationTest, LocalesAreOfferedByIndexAndTheStartCompletesOnALaterFrame) {
  resources.Write("Localization/Locales.json", R"({"locales": ["en", "de", "en", 3]})");
  EXPECT_EQ(Localization::AvailableLocales(), (std::vector<std::string>{"en", "de"}));
  Localization::SelectLocale(1);
  EXPECT_EQ(Localization::selectedLocale(), "de");
  Localization::SelectLocale(2);
  EXPECT_EQ(Localization::selectedLocale(), "de");
  EXPECT_EQ(log().CountContaining(LogType::Warning, "index 2"), 1u);

  auto op = Localization::InitializationOperation();
  int completed = 0;
  op->Completed() += [&] { ++completed; };
  EXPECT_EQ(Localization::InitializationOperation(), op);
  EXPECT_FALSE(op->IsDone());
  Step();
  EXPECT_TRUE(op->IsDone());
  Step();
  EXPECT_EQ(completed, 1);
}

TEST_F(LocalizationTest, ALocalizedStringTellsItsListenersOnSubscribeRefreshAndLocaleChange) {
  LocalizedString text(std::string(kDefault), "level");
  std::vector<std::string> heard;
  EventToken token = text.SubscribeStringChanged([&](const std::string& s) { heard.push_back(s); });
  text.SetArguments({"3"});
  text.RefreshString();
  Localization::SetSelectedLocale("de");  // no entry there: the key itself
  text.UnsubscribeStringChanged(token);
  Localization::SetSelectedLocale("en");
  text.RefreshString();
  EXPECT_EQ(heard, (std::vector<std::string>{"Level {0}", "Level 3", "level"}));

  LocalizedString copy = text;
  EXPECT_EQ(copy.GetLocalizedString(), "Level 3");
  EXPECT_EQ(copy.StringChangedCount(), 0u);

  LocalizedString empty;
  EXPECT_TRUE(empty.IsEmpty());
  empty.SubscribeStringChanged([&](const std::string& s) { heard.push_back(s); });
  empty.RefreshString();
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(empty.GetLocalizedString(), "");
}

}  // namespace
