/*
 * Checks that the swallow trigger finds its vortel by searching up the parent chain as it wakes,
 * past a parent that has none.
 */
#include <gtest/gtest.h>

#include "Scripts/View/Controller/Vortel/AutoSwallowTrigger.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Controller/Vortel/VortelController.h"
#include "Support/EngineFixture.h"

namespace {

class AutoSwallowTriggerTest : public TestSupport::EngineTest {};

TEST_F(AutoSwallowTriggerTest, FindsTheVortelAmongItsParentsWhenItWakes) {
  Engine::SceneObject* root = Engine::SceneObject::Create("vortel");
  // With the root inactive, nothing below it wakes until the whole chain is linked; activating the
  // root then starts the search.
  root->SetActive(false);
  auto* vortel = root->AddComponent<Game::Vortel>();
  Engine::SceneObject* middle = Engine::SceneObject::Create("body");
  middle->transform().SetParent(&root->transform());
  Engine::SceneObject* trigger = Engine::SceneObject::Create("trigger");
  trigger->transform().SetParent(&middle->transform());
  auto* swallow = trigger->AddComponent<Game::Vortels::AutoSwallowTrigger>();
  // Active and without parents, so it wakes with nothing to find and keeps a null vortel.
  auto* loose = Engine::SceneObject::Create("loose")->AddComponent<Game::Vortels::AutoSwallowTrigger>();
  root->SetActive(true);
  EXPECT_EQ(swallow->parentVortel(), vortel);
  EXPECT_EQ(loose->parentVortel(), nullptr);
}

}  // namespace
