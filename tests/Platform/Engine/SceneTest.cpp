/*
 * Checks how scenes load, unload and replace one another, using small scenes whose loaders create
 * a few named objects. The fixture registers the loaders and sets the build list; each test then
 * issues requests and calls Step, because a load or unload takes effect in a later frame and not
 * in the call itself. Ref handles, which test false once their object is destroyed, and
 * Scene::Find show which objects survived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class SceneTest : public TestSupport::EngineTest {
 protected:
  SceneTest() {
    Scene::Register("SceneTest.Arena", [] {
      SceneObject* floor = SceneObject::Create("floor");
      SceneObject::Create("tile")->transform().SetParent(&floor->transform());
    });
    Scene::Register("SceneTest.Hud", [] { SceneObject::Create("hud"); });
    // The position in this list is the build index: Main is 0, the arena 1 and the hud 2, so 3 and
    // -1 lie outside it.
    Scene::SetBuildScenes({"Main", "SceneTest.Arena", "SceneTest.Hud"});
  }
  ~SceneTest() override { Scene::SetBuildScenes({}); }
};

TEST_F(SceneTest, AdditiveScenesUnloadWithTheirOwnObjectsOnly) {
  Ref<SceneObject> mainProp(SceneObject::Create("main prop"));
  auto arena = Scene::LoadAsync(1, LoadSceneMode::Additive);
  auto hud = Scene::LoadAsync("SceneTest.Hud", LoadSceneMode::Additive);
  ASSERT_TRUE(arena && hud);
  EXPECT_FALSE(arena->isDone());
  Step();
  EXPECT_TRUE(arena->isDone() && hud->isDone());
  EXPECT_EQ(Scene::sceneCount(), 3);
  EXPECT_EQ(Scene::activeName(), "Main");  // additive loads leave the active scene alone
  EXPECT_EQ(Scene::GetSceneByName("SceneTest.Arena").buildIndex(), 1);

  // A child taken out of its root stays in the root's scene; objects made now join the active one.
  Ref<SceneObject> tile(Scene::Find("floor/tile"));
  tile->transform().SetParent(nullptr);
  ASSERT_TRUE(Scene::SetActiveScene(Scene::GetSceneByBuildIndex(1)));
  Ref<SceneObject> made(SceneObject::Create("made in the arena"));

  // The handle is taken before the unload so that the same handle can be seen turning invalid
  // afterwards.
  LoadedScene arenaScene = Scene::GetActiveScene();
  auto unload = Scene::UnloadAsync(arenaScene);
  ASSERT_TRUE(unload);
  Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_FALSE(arenaScene.IsValid());
  EXPECT_FALSE(tile);
  EXPECT_FALSE(made);
  EXPECT_EQ(Scene::Find("floor"), nullptr);
  EXPECT_TRUE(mainProp);
  EXPECT_NE(Scene::Find("hud"), nullptr);
  EXPECT_EQ(Scene::activeName(), "Main");  // the first scene left
  EXPECT_EQ(Scene::sceneCount(), 2);
}

TEST_F(SceneTest, RequestsThatCannotBeMetAreRefusedWithAnError) {
  EXPECT_EQ(Scene::LoadAsync("SceneTest.Nowhere"), nullptr);
  EXPECT_EQ(Scene::LoadAsync(3), nullptr);
  EXPECT_EQ(Scene::LoadAsync(-1), nullptr);
  EXPECT_EQ(Scene::UnloadAsync(Scene::GetActiveScene()), nullptr);  // the last loaded scene
  // This scene is registered and in the build list but not loaded, so there is nothing to unload.
  EXPECT_EQ(Scene::UnloadAsync(Scene::GetSceneByName("SceneTest.Hud")), nullptr);
  EXPECT_FALSE(Scene::SetActiveScene(LoadedScene{}));
  // Six calls are refused above and five errors are expected, so one refusal shows in its return
  // value alone.
  EXPECT_EQ(log().Count(LogType::Error), 5u);
  Step();
  EXPECT_EQ(Scene::sceneCount(), 1);
  EXPECT_EQ(Scene::activeName(), "Main");
}

TEST_F(SceneTest, ASingleLoadReplacesEveryScene) {
  Scene::LoadAsync("SceneTest.Hud", LoadSceneMode::Additive);
  Step();
  Ref<SceneObject> hud(Scene::Find("hud"));
  SceneObject* keep = SceneObject::Create("keep");
  Scene::DontDestroyOnLoad(keep);
  // With no mode given, the load replaces both Main and the additive scene, which leaves a count
  // of one.
  auto op = Scene::LoadAsync(1);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(hud);
  EXPECT_TRUE(keep->IsAlive());
  EXPECT_EQ(Scene::sceneCount(), 1);
  EXPECT_EQ(Scene::activeName(), "SceneTest.Arena");
  EXPECT_EQ(Scene::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneTest, APlainLoadStillTakesTheLastRequestOfTheFrame) {
  std::vector<std::string> built;
  Scene::Register("SceneTest.A", [&] { built.push_back("A"); });
  Scene::Register("SceneTest.B", [&] { built.push_back("B"); });
  // Both requests come before the next Step, so the later one wins and the loader of the first is
  // not run at all.
  Scene::Load("SceneTest.A");
  Scene::Load("SceneTest.B");
  Step();
  EXPECT_EQ(built, std::vector<std::string>{"B"});
  EXPECT_EQ(Scene::activeName(), "SceneTest.B");
}

}  // namespace
