/*
 * Drives a component that fills a localised pattern with up to two arguments and writes the result
 * to a text label. Each test changes the key, the arguments, the locale or the enabled state, then
 * reads the label to see whether the change reached it. The string tables are temporary resources
 * written during set-up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Localization.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/UI/LocalizationStringFormat.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

using Game::LocalizationStringFormat;
using Arguments = std::vector<std::string>;

class LocalizationStringFormatTest : public TestSupport::EngineTest {
 protected:
  // The tables are written before the component exists, so they are in place for its first lookup.
  // The German table holds just the key two, so a switch to German is tested with that key.
  void SetUp() override {
    resources.Write("Localization/en.json", R"({"DefaultStringTableCollection": {
        "one": "One {0}", "two": "{0} and {1}", "plain": "Plain"}})");
    resources.Write("Localization/de.json", R"({"DefaultStringTableCollection": {"two": "{0} und {1}"}})");
    Engine::SceneObject* obj = Engine::SceneObject::Create("label");
    label = obj->AddComponent<Engine::Text>();
    format = obj->AddComponent<LocalizationStringFormat>();
    format->SetText(label);
  }

  TestSupport::TempResources resources;
  Engine::Text* label = nullptr;
  LocalizationStringFormat* format = nullptr;
};

// Arguments outlive key changes. The pattern for one uses {0} alone, so b stays stored unseen and
// returns when the key goes back to two.
TEST_F(LocalizationStringFormatTest, KeysAndArgumentsChangeTheLabel) {
  format->UpdateKeyAndFormat("two", "a", "b");
  EXPECT_EQ(label->text(), "a and b");
  EXPECT_EQ(format->localizedString().TableReference(), "DefaultStringTableCollection");

  // Without a text the key changes and the arguments stay.
  format->UpdateKeyAndFormat("one", std::nullopt);
  EXPECT_EQ(format->localizedString().arguments(), (Arguments{"a", "b"}));
  EXPECT_EQ(label->text(), "One a");

  // The single form after the two-argument one keeps the second argument.
  format->StringFormat("c");
  EXPECT_EQ(format->localizedString().arguments(), (Arguments{"c", "b"}));
  format->UpdateKeyAndFormat("two", std::nullopt);
  EXPECT_EQ(label->text(), "c and b");
  EXPECT_EQ(format->content(), "c");
  EXPECT_EQ(format->content_2(), "b");

  format->UpdateKeyAndFormat("one", "d");
  EXPECT_EQ(label->text(), "One d");
  format->UpdateKeyAndFormat("plain", std::nullopt);
  EXPECT_EQ(label->text(), "Plain");
}

// While disabled, the component still stores new arguments but leaves the label alone, even on a
// locale change. Enabling renders once from the current state, so x, y and the German pattern
// appear together.
TEST_F(LocalizationStringFormatTest, TheLabelFollowsOnlyWhileEnabledAndCatchesUpOnEnable) {
  format->UpdateKeyAndFormat("two", "a", "b");
  format->SetEnabled(false);
  format->StringFormat("x", "y");
  EXPECT_EQ(label->text(), "a and b");
  Engine::Localization::SetSelectedLocale("de");
  EXPECT_EQ(label->text(), "a and b");
  format->SetEnabled(true);
  EXPECT_EQ(label->text(), "x und y");
  Engine::Localization::SetSelectedLocale("en");
  EXPECT_EQ(label->text(), "x and y");
}

}  // namespace
