/*
 * Counts refresh calls to show when a localized behaviour is told to update: once on being added,
 * once per locale change while enabled, and once on being enabled again.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Localization.h"
#include "Platform/Engine/LocalizedBehaviour.h"
#include "Support/EngineFixture.h"

namespace {

class CountingTranslation : public Engine::LocalizedBehaviour {
  ENGINE_COMPONENT("Tests.CountingTranslation")

 public:
  int updates = 0;
  void UpdateTranslation() override { ++updates; }
};

class LocalizedBehaviourTest : public TestSupport::EngineTest {};

TEST_F(LocalizedBehaviourTest, IsToldOnEnableAndOnLocaleChangesOnlyWhileEnabled) {
  const std::string original = Engine::Localization::selectedLocale();
  auto* t = Engine::SceneObject::Create("label")->AddComponent<CountingTranslation>();
  EXPECT_EQ(t->updates, 1);
  // The new locale has to differ from the current one: "fr" goes to "de", anything else to "fr".
  Engine::Localization::SetSelectedLocale(original == "fr" ? "de" : "fr");
  EXPECT_EQ(t->updates, 2);
  t->SetEnabled(false);
  Engine::Localization::SetSelectedLocale(original);
  EXPECT_EQ(t->updates, 2);
  t->SetEnabled(true);
  EXPECT_EQ(t->updates, 3);
  // The object must be gone before the next locale change, so a frame runs in between.
  Engine::Destroy(&t->sceneObject());
  Step();
  // A destroyed behaviour is no longer subscribed.
  Engine::Localization::SetSelectedLocale(original == "fr" ? "de" : "fr");
  Engine::Localization::SetSelectedLocale(original);
}

}  // namespace
