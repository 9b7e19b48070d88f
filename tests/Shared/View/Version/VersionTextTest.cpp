/*
 * Checks the version label, which joins the application's version name with the code from a
 * resource file, as in "1.4.2(57)". The view writes when it is activated, so each object stays
 * inactive until it is complete.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/UI/Text.h"
#include "Shared/View/Version/VersionText.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

class VersionTextTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The 9.9.9 in this file never shows up in the results: the name comes from the application
    // and only the code 57 from here.
    resources.Write("version.json", R"({"v": "9.9.9", "c": "57"})");
    Engine::Application::SetVersion("1.4.2");
  }
  TestSupport::TempResources resources;
};

TEST_F(VersionTextTest, TheVersionNameAndCodeGoIntoTheSetTextOrTheOneOnItsOwnObject) {
  Engine::SceneObject* own = Engine::SceneObject::Create("Version");
  own->SetActive(false);
  auto* ownText = own->AddComponent<Engine::Text>();
  own->AddComponent<Shared::View::Version::VersionText>();
  own->SetActive(true);
  EXPECT_EQ(ownText->text(), "1.4.2(57)");

  Engine::SceneObject* label = Engine::SceneObject::Create("Label");
  auto* labelText = label->AddComponent<Engine::Text>();
  Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
  holder->SetActive(false);
  auto* besideText = holder->AddComponent<Engine::Text>();
  // Both texts are available here, and the one that was set wins; the text on the view's own
  // object stays empty.
  holder->AddComponent<Shared::View::Version::VersionText>()->text = labelText;
  holder->SetActive(true);
  EXPECT_EQ(labelText->text(), "1.4.2(57)");
  EXPECT_EQ(besideText->text(), "");
}

}  // namespace
