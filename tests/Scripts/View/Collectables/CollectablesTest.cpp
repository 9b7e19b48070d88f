/*
 * Checks collectables in simulated physics frames and the stages that group them. A Collectable
 * reacts to a trigger contact by the object tagged as player, hides itself, and returns on
 * ResetCollectable; it also fades in and spins as frames pass. A Stage switches its child objects
 * on and off, but needs a prefab set to do so. The contact tests move bodies into place and then
 * step, because contacts are found during the steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Physics/PhysicsFixture.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Scripts/Define/Tags.h"
#include "Scripts/View/Collectables/Collectable.h"
#include "Scripts/View/Collectables/Stage.h"

using namespace Game;

namespace {

class CollectablesTest : public TestSupport::PhysicsTest {};

TEST_F(CollectablesTest, OnlyThePlayerCollectsItAndOnlyOnceUntilReset) {
  Engine::BoxCollider* trigger = MakeBox("coin", {0, 0, 0});
  // As a trigger it reports the overlap without pushing the bodies away.
  trigger->SetIsTrigger(true);
  auto* coin = trigger->sceneObject().AddComponent<Collectable>();
  Engine::BoxCollider* bot = MakeBox("bot", {5, 0, 0});
  // Without gravity the bodies stay where the test puts them between steps.
  AddBody(bot)->SetUseGravity(false);
  Engine::BoxCollider* player = MakeBox("player", {-5, 0, 0});
  player->sceneObject().SetTag(std::string(Tags::PLAYER));
  AddBody(player)->SetUseGravity(false);

  bot->transform().SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_FALSE(coin->collected) << "not the player";
  EXPECT_TRUE(coin->sceneObject().activeSelf());
  // The bot leaves before the player enters, so the collection can be put down to the player
  // alone.
  bot->transform().SetPosition({5, 0, 0});
  player->transform().SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_TRUE(coin->collected);
  EXPECT_FALSE(coin->sceneObject().activeSelf());

  coin->ResetCollectable();
  EXPECT_FALSE(coin->collected);
  EXPECT_TRUE(coin->sceneObject().activeSelf());
}

TEST_F(CollectablesTest, ItFadesInOverHalfASecondAndSpinsAboutTheUpAxis) {
  Engine::SceneObject* o = Engine::SceneObject::Create("gem");
  auto* renderer = o->AddComponent<Engine::MeshRenderer>();
  auto material = std::make_shared<Engine::Material>("gem");
  // The alpha of 0.8 is the target of the fade, so a fade that ended at full opacity would fail.
  material->SetColor({1, 0, 0, 0.8f});
  renderer->SetSharedMaterial(material);
  o->AddComponent<Collectable>();
  Steps(1);
  // Taken from the renderer after the first step, so the checks read the material it is drawing
  // with, which need not be the shared one passed in.
  const std::shared_ptr<Engine::Material> used = renderer->material();
  EXPECT_LT(used->color().a, 0.1f) << "starts out clear";
  // Now 13 steps of 0.02 s, or 0.26 s of the half second, so alpha must lie between clear and 0.8.
  // The bounds are wide and do not fix the curve of the fade.
  Steps(12);
  EXPECT_GT(used->color().a, 0.3f);
  EXPECT_LT(used->color().a, 0.8f);
  // 33 steps make 0.66 s, past the end of the fade, so alpha must rest at exactly its target.
  Steps(20);
  EXPECT_FLOAT_EQ(used->color().a, 0.8f);
  EXPECT_FLOAT_EQ(used->color().r, 1.0f);
  // 33 steps of 0.02 s at 30 degrees a second.
  EXPECT_NEAR(o->transform().eulerAngles().y, 19.8f, 0.05f);
}

TEST_F(CollectablesTest, AStageShowsItsChildrenExactlyWhileActiveAndWarnsWithoutATemplate) {
  Engine::SceneObject* o = Engine::SceneObject::Create("stage");
  // Kept inactive while it is set up, so the component starts only after its prefab, children and
  // firstStage flag are in place.
  o->SetActive(false);
  auto* stage = o->AddComponent<Stage>();
  Engine::SceneObject* a = Engine::SceneObject::Create("a");
  Engine::SceneObject* b = Engine::SceneObject::Create("b");
  a->transform().SetParent(&o->transform());
  b->transform().SetParent(&o->transform());
  auto* prefab = Engine::SceneObject::Create("prefab")->AddComponent<Collectable>();
  stage->objectPrefab = prefab;
  // A stage that is not the first hides its children when it starts.
  stage->firstStage = false;
  o->SetActive(true);
  Step();
  EXPECT_FALSE(stage->IsActive());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  stage->ActivateStage();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());

  stage->objectPrefab = nullptr;
  // Without the prefab the stage still becomes inactive, but it warns and leaves the children as
  // they were.
  stage->DeactivateStage();
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "[Stage] objectPrefab is null!"), 1u);
  EXPECT_FALSE(stage->IsActive());
  EXPECT_TRUE(a->activeSelf()) << "nothing applied";
}

}  // namespace
