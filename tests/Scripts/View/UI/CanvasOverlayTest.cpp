/*
 * Checks that the overlay deactivates its object on being added, and that its locale routine
 * applies and stores a choice once localisation is initialised. The selected locale and the stored
 * key are global, so the fixture saves the first and cleans up both.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Localization.h"
#include "Platform/Engine/Prefs.h"
#include "Scripts/View/UI/CanvasOverlay.h"
#include "Support/EngineFixture.h"

using namespace Game;

namespace {

// An empty component whose one use is to own the routine under test.
class RoutineHost : public Engine::Behaviour {
  ENGINE_COMPONENT("Tests.RoutineHost")
};

class CanvasOverlayTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override {
    Engine::Localization::SetSelectedLocale(_locale);
    Engine::Prefs::DeleteKey(CanvasOverlay::kLocaleKey);
  }

 private:
  // Read while the fixture is constructed, before the test body can change the locale.
  std::string _locale = Engine::Localization::selectedLocale();
};

TEST_F(CanvasOverlayTest, HidesWhenItWakesAndPicksALocaleOnlyOnceLocalisationIsReady) {
  Engine::SceneObject* o = Engine::SceneObject::Create("overlay");
  o->AddComponent<CanvasOverlay>();
  EXPECT_FALSE(o->activeSelf());

  const auto& locales = Engine::Localization::AvailableLocales();
  ASSERT_FALSE(locales.empty());
  // A placeholder, so the later match with the first locale proves that the routine set it.
  Engine::Localization::SetSelectedLocale("xx");
  // Nothing starts the routine in the game; a host of our own runs it here.
  auto* host = Engine::SceneObject::Create("host")->AddComponent<RoutineHost>();
  const auto init = Engine::Localization::InitializationOperation();
  host->StartRoutine(CanvasOverlay::SetLocale(0));
  // Initialisation may or may not be finished already, and comparing with IsDone holds in both
  // cases.
  EXPECT_EQ(Engine::Prefs::HasKey(CanvasOverlay::kLocaleKey), init->IsDone()) << "waits for the localisation";
  Step(3);
  EXPECT_EQ(Engine::Localization::selectedLocale(), locales[0]);
  EXPECT_EQ(Engine::Prefs::GetInt(CanvasOverlay::kLocaleKey, -1), 0);
}

}  // namespace
