/*
 * Switches the selected locale and checks which font the texts end up with, both inside a view and
 * under a loose object carrying ChangeFontBasedOnLocale. The fonts come from a JSON configuration
 * that each test writes, or leaves out, before the first view is made. Both tests start at "en",
 * so a font is assigned only once the locale really changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Localization.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/UI/ChangeFontBasedOnLocale.h"
#include "UtilityFramework/UI/FontAssetConfig.h"
#include "ViewFixture.h"

using Engine::Localization;
using Engine::LogType;
using Engine::Text;

namespace {

class SettingsMenu : public TestSupport::RecordingView<SettingsMenu> {
  ENGINE_COMPONENT("Test.SettingsMenu")
};

// A text that has not been given a font reads as "(none)", which lets a test tell an untouched
// text from a changed one.
std::string FontName(const Text* text) { return text->font() ? text->font()->name : "(none)"; }

class LocaleFontTest : public TestSupport::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    RegisterView<SettingsMenu>();
  }

  void WriteFonts(const char* json) { resources.Write("Config/FontAssetConfig.json", json); }

  // A text under the object, and an inactive one below it.
  static std::pair<Text*, Text*> AddTexts(Engine::Transform& parent) {
    Text* shown = Engine::RectTransform::Create("title", &parent)->sceneObject().AddComponent<Text>();
    Engine::RectTransform* hiddenRect = Engine::RectTransform::Create("hint", &shown->transform());
    hiddenRect->sceneObject().SetActive(false);
    return {shown, hiddenRect->sceneObject().AddComponent<Text>()};
  }

  TestSupport::TempResources resources;
};

TEST_F(LocaleFontTest, ViewsAndLooseTextsTakeTheFontOfTheSelectedLocale) {
  WriteFonts(R"({"data": [{"id": "en", "fontAsset": "Latin"}, {"id": "ja", "fontAsset": "Japanese"}, {"id": "ko"}]})");
  SettingsMenu* view = SettingsMenu::I();
  view->Show();
  Text* label = view->GetComponentInChildren<Text>(true);
  auto [title, hint] = AddTexts(*Engine::RectTransform::Create("hud"));
  title->sceneObject().AddComponent<ChangeFontBasedOnLocale>();
  EXPECT_EQ(FontName(label), "(none)");  // "en" is where both start: nothing to change

  struct LocaleCase {
    const char* locale;
    const char* font;
  };
  // "fr" has no entry and "ko" has an entry without a font; both end up with "Latin". The view's
  // current code still becomes the requested locale, not that of the font it fell back to.
  for (const LocaleCase& step : {LocaleCase{"ja", "Japanese"}, LocaleCase{"fr", "Latin"}, LocaleCase{"ko", "Latin"},
                                 LocaleCase{"en", "Latin"}}) {
    Localization::SetSelectedLocale(step.locale);
    EXPECT_EQ(FontName(label), step.font) << step.locale;
    EXPECT_EQ(FontName(title), step.font) << step.locale;
    EXPECT_EQ(FontName(hint), step.font) << step.locale;
    EXPECT_EQ(view->currentCode(), step.locale);
  }

  // A hidden view follows too; a destroyed one no longer listens.
  view->Hide();
  Localization::SetSelectedLocale("ja");
  EXPECT_EQ(FontName(label), "Japanese");
  Engine::Destroy(&view->sceneObject());
  Engine::Destroy(&title->sceneObject());
  // The frame lets the destruction happen before the next switch, which would otherwise still find
  // the listeners alive.
  Step();
  Localization::SetSelectedLocale("en");
}

TEST_F(LocaleFontTest, WithoutFontEntriesNothingChangesAndTheConfigurationErrorIsLogged) {
  // The first round has no file at all and the second an empty list. They must run in this order,
  // as the written file stays. The cast gives both elements one type, which the braced list needs.
  for (const char* json : {static_cast<const char*>(nullptr), R"({"data": []})"}) {
    if (json) WriteFonts(json);
    SettingsMenu::ResetInstance();
    SettingsMenu* view = SettingsMenu::I();
    view->Show();
    // Cleared after Show, so the single error counted below comes from the locale switch alone.
    log().Clear();
    Localization::SetSelectedLocale("ja");
    EXPECT_EQ(view->currentCode(), "en");
    EXPECT_EQ(FontName(view->GetComponentInChildren<Text>(true)), "(none)");
    EXPECT_EQ(log().Count(LogType::Error), 1u);
    // Back to the starting locale, so that "ja" is a real change again in the next round.
    Localization::SetSelectedLocale("en");
    Engine::Destroy(&view->sceneObject());
    Step();
  }
}

}  // namespace
