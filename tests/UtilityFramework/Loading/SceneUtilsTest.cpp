/*
 * Runs the scene loading and unloading routines on a host object and checks when their callbacks
 * fire, which scenes are loaded and which objects survive. The fixture registers two small scenes
 * that each create one named object, so a scene's presence can be seen by looking that object up.
 * Routines are started on the host and advanced with Step(), and callbacks append to a shared
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Loading/SceneUtils.h"

using Engine::Scene;
using Engine::SceneObject;

namespace {

class Host : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.SceneUtilsHost")
};

class SceneUtilsTest : public TestSupport::EngineTest {
 protected:
  SceneUtilsTest() {
    Scene::Register("SceneUtilsTest.Level", [] { SceneObject::Create("level prop"); });
    Scene::Register("SceneUtilsTest.Hud", [] { SceneObject::Create("hud"); });
    // The position in this list is the build index the tests load by: Main is 0, Level is 1 and
    // Hud is 2.
    Scene::SetBuildScenes({"Main", "SceneUtilsTest.Level", "SceneUtilsTest.Hud"});
    host = SceneObject::Create("host")->AddComponent<Host>();
    // A single load destroys the objects of the scenes it replaces. The host must outlive that,
    // because it runs the routine that still has to call back.
    Scene::DontDestroyOnLoad(&host->sceneObject());
  }
  // The build list is static, so it is emptied for the tests that follow.
  ~SceneUtilsTest() override { Scene::SetBuildScenes({}); }

  std::vector<std::string> calls;
  Host* host = nullptr;
};

TEST_F(SceneUtilsTest, AnAdditiveLoadCallsBackOnceTheSceneIsThere) {
  host->StartRoutine(SceneUtils::CRLoadSceneAsync(2, true, true, [&] { calls.push_back("hud"); }));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Scene::sceneCount(), 1);
  Step(2);
  EXPECT_EQ(calls, std::vector<std::string>{"hud"});
  // Main stays loaded beside the new scene, hence two, although the new one is now active.
  EXPECT_EQ(Scene::sceneCount(), 2);
  EXPECT_EQ(Scene::activeName(), "SceneUtilsTest.Hud");
  EXPECT_EQ(Scene::GetActiveScene().buildIndex(), 2);
  EXPECT_NE(Scene::Find("hud"), nullptr);
}

TEST_F(SceneUtilsTest, UnloadingDestroysOnlyThatScenesObjects) {
  // Created before the load, so it belongs to Main and must survive when the other scene is
  // unloaded.
  SceneObject* mainProp = SceneObject::Create("main prop");
  host->StartRoutine(SceneUtils::CRLoadSceneAsync("SceneUtilsTest.Level", true));
  Step();
  ASSERT_NE(Scene::Find("level prop"), nullptr);
  host->StartRoutine(SceneUtils::CRUnloadSceneAsync("SceneUtilsTest.Level", [&] { calls.push_back("unloaded"); }));
  EXPECT_TRUE(calls.empty());
  Step(2);
  EXPECT_EQ(calls, std::vector<std::string>{"unloaded"});
  EXPECT_EQ(Scene::Find("level prop"), nullptr);
  EXPECT_TRUE(mainProp->IsAlive());
  EXPECT_EQ(Scene::sceneCount(), 1);
}

TEST_F(SceneUtilsTest, ASingleLoadReplacesTheOthers) {
  // The load destroys this object. A Ref can still be asked afterwards and tests false, which a
  // raw pointer could not do.
  Engine::Ref<SceneObject> mainProp(SceneObject::Create("main prop"));
  host->StartRoutine(SceneUtils::CRLoadSceneAsync(1, false, false, [&] { calls.push_back("level"); }));
  Step(2);
  EXPECT_EQ(calls, std::vector<std::string>{"level"});
  EXPECT_FALSE(mainProp);
  EXPECT_TRUE(host->IsAlive());
  EXPECT_EQ(Scene::activeName(), "SceneUtilsTest.Level");
}

TEST_F(SceneUtilsTest, UnloadingASceneThatIsNotLoadedCallsBackInsideTheStartingCall) {
  host->StartRoutine(SceneUtils::CRUnloadSceneAsync(2, [&] { calls.push_back("index"); }));
  host->StartRoutine(SceneUtils::CRUnloadSceneAsync("SceneUtilsTest.Hud", [&] { calls.push_back("name"); }));
  // No Step() is needed: with nothing to unload, the callback runs before StartRoutine returns.
  // Callers must not count on having a frame to prepare.
  EXPECT_EQ(calls, (std::vector<std::string>{"index", "name"}));
}

TEST_F(SceneUtilsTest, BadNamesLogAndNeverCallBack) {
  auto call = [&] { calls.push_back("called"); };
  host->StartRoutine(SceneUtils::CRLoadSceneAsync(std::string(), false, false, call));
  host->StartRoutine(SceneUtils::CRUnloadSceneAsync(std::string(), call));
  host->StartRoutine(SceneUtils::CRLoadSceneAsync("SceneUtilsTest.Nowhere", false, false, call));
  host->StartRoutine(SceneUtils::CRLoadSceneAsync(7, false, false, call));
  // Gives a late callback the chance to appear before the list is checked.
  Step(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Invalid sceneName: "), 2u);
  // The two empty names log the invalid name message; the unregistered name and index 7, outside
  // the three-entry list, add one error each.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 4u);
  EXPECT_EQ(Scene::activeName(), "Main");
}

}  // namespace
