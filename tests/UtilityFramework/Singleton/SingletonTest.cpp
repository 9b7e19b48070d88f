/*
 * Checks how each singleton base finds, creates, keeps and drops its one instance. Component
 * singletons are tested against scene objects and scene loads, config and JSON ones against
 * temporary resource folders, and the online variant against a local HTTP server. Instances are
 * static and outlive a test, so the fixture resets those tied to scenes or resource text before
 * each one. Destroying objects and loading scenes are followed by a Step before the result is
 * checked.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/Singleton/ConfigAsset.h"
#include "UtilityFramework/Singleton/ConfigBehaviour.h"
#include "UtilityFramework/Singleton/PersistenceBehaviour.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"
#include "UtilityFramework/Singleton/SingletonJson.h"
#include "UtilityFramework/Singleton/SingletonSimple.h"

using Engine::LogType;
using Engine::Scene;
using Engine::SceneObject;

namespace {

class Manager : public SingletonBehaviour<Manager> {
  ENGINE_COMPONENT("Test.Manager")
};

class Keeper : public PersistenceBehaviour<Keeper> {
  ENGINE_COMPONENT("Test.Keeper")
};

class Panel : public ConfigBehaviour<Panel> {
  ENGINE_COMPONENT("Test.Panel")
 public:
  int width = 0;
};

struct Tuning : ConfigAsset<Tuning> {
  static constexpr std::string_view kFullName = "Game.Config.Tuning";
  int speed = 1;
  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("speed", &Tuning::speed)}; }
};

struct Counter : SingletonSimple<Counter> {
  int value = 0;
};

struct Catalog : SingletonJson<Catalog> {
  static constexpr std::string_view kFullName = "Game.Catalog";
};

class SingletonTest : public TestSupport::EngineTest {
 protected:
  SingletonTest() {
    Manager::ResetInstance();
    Keeper::ResetInstance();
    Panel::ResetInstance();
    Catalog::ResetInstance();
  }
};

TEST_F(SingletonTest, SingletonBehaviourFindsTheActiveInstanceOrMakesOne) {
  SceneObject* inactive = SceneObject::Create("inactive");
  inactive->AddComponent<Manager>();
  // An inactive holder must not count as the instance, so the first access below creates a new
  // object.
  inactive->SetActive(false);

  Manager* made = Manager::I();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->sceneObject().name(), "[@Manager]");
  EXPECT_EQ(Manager::I(), made);
  EXPECT_EQ(Scene::FindObjectsOfType<Manager>().size(), 1u);

  // Removes the created instance so that the next access has to find the one placed by hand.
  Engine::Destroy(&made->sceneObject());
  Step();
  SceneObject* placed = SceneObject::Create("placed");
  Manager* existing = placed->AddComponent<Manager>();
  EXPECT_EQ(Manager::I(), existing);

  Scene::Load("Next");
  Step();
  Manager* afterLoad = Manager::I();
  EXPECT_EQ(afterLoad->sceneObject().name(), "[@Manager]");
  // The created object is not persistent, which is why the scene load removed the earlier instance
  // and a new one was needed.
  EXPECT_FALSE(afterLoad->sceneObject().isPersistent());
}

TEST_F(SingletonTest, PersistenceBehaviourLivesOnTheObjectNamedAfterTheClass) {
  Keeper* keeper = Keeper::I();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->sceneObject().name(), "Keeper");
  EXPECT_TRUE(keeper->sceneObject().isPersistent());
  Scene::Load("Next");
  Step();
  EXPECT_EQ(Keeper::I(), keeper);

  // An object of that name without the component gives none.
  Engine::Destroy(&keeper->sceneObject());
  Step();
  // The object is found by name alone. It has no Keeper, and none is added to it, so the result is
  // null.
  SceneObject::Create("Keeper");
  EXPECT_EQ(Keeper::I(), nullptr);
}

TEST_F(SingletonTest, ConfigBehaviourCopiesItsTemplateByFullClassName) {
  EXPECT_EQ(Panel::I(), nullptr);
  EXPECT_EQ(log().CountContaining(LogType::Error, "Resources/Config/Test.Panel cannot found "), 1u);

  // The earlier failed access is not remembered: once the template exists, the next one succeeds.
  // The width of 300 shows that the instance was copied from the template and not built afresh.
  Engine::Templates::Register("Config/Test.Panel", [] {
    SceneObject* o = SceneObject::Create("panel template");
    o->AddComponent<Panel>()->width = 300;
    return o;
  });
  Panel* panel = Panel::I();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->width, 300);
  EXPECT_EQ(panel->sceneObject().name(), "Panel");
  EXPECT_TRUE(panel->sceneObject().isPersistent());
  EXPECT_EQ(Panel::I(), panel);
  // Registrations are shared by the process, so this one is removed before other tests run.
  Engine::Templates::Unregister("Config/Test.Panel");
}

TEST_F(SingletonTest, ConfigAssetLoadsByTheShortClassName) {
  TestSupport::TempResources resources;
  // A failed lookup is not cached, so the same call works once the file has been written.
  EXPECT_EQ(Tuning::E(), nullptr);
  resources.Write("Config/Tuning.json", R"({"speed": 4})");
  Tuning* tuning = Tuning::E();
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->speed, 4);
  EXPECT_EQ(Tuning::E(), tuning);
  // The path uses only "Tuning", the part after the last dot, and the full name is not even tried.
  EXPECT_EQ(Engine::Resources::LoadCount("Config/Game.Config.Tuning"), 0);
}

TEST_F(SingletonTest, SingletonSimpleKeepsOneInstanceUntilReset) {
  Counter::I().value = 3;
  EXPECT_EQ(Counter::I().value, 3);
  Counter::ResetInstance();
  EXPECT_EQ(Counter::I().value, 0);
}

TEST_F(SingletonTest, SingletonJsonKeepsTheTextAndRetriesAFailedLoad) {
  TestSupport::TempResources resources;
  EXPECT_THROW(Catalog::I(), std::runtime_error);
  EXPECT_THROW(Catalog::I(), std::runtime_error);  // nothing half-made was kept
  // An existing but empty file is refused like an absent one, and the message names the resource
  // path.
  resources.Write("Json/Catalog.json", "");
  try {
    Catalog::I();
    ADD_FAILURE() << "an empty text was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("path=Json/Catalog"), std::string::npos) << e.what();
  }
  resources.Write("Json/Catalog.json", R"({"items": [1, 2]})");
  EXPECT_EQ(Catalog::I().rawJson, R"({"items": [1, 2]})");
  EXPECT_EQ(Catalog::I().TAG(), "Catalog");
  EXPECT_EQ(Catalog::I().PATH(), "Json/Catalog");
}

TEST_F(SingletonTest, GetJsonOnlineTakesTheBodyOfASuccessfulAnswer) {
  TestSupport::TempResources resources;
  resources.Write("Json/Catalog.json", "{}");
  httplib::Server server;
  server.Get("/catalog", [](const httplib::Request&, httplib::Response& res) { res.set_content(R"({"online":1})", "application/json"); });
  server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  Manager* host = Manager::I();
  int calls = 0;
  auto fetch = [&](const std::string& path) {
    // The callback captures the counter by reference, which holds because fetch does not return
    // until the routine has ended.
    Engine::RoutineHandle handle = host->StartRoutine(Catalog::GetJsonOnline(base + path, [&] { ++calls; }));
    // Zero-length frames: the loopback answer lands while real time stands still.
    while (handle.IsRunning()) runtime().Frame(0.0f);
  };
  fetch("/missing");
  // The 404 leaves the text loaded from resources in place and does not run the callback.
  EXPECT_EQ(Catalog::I().rawJson, "{}");
  EXPECT_EQ(calls, 0);
  fetch("/catalog");
  EXPECT_EQ(Catalog::I().rawJson, R"({"online":1})");
  EXPECT_EQ(calls, 1);
  // Stopping ends the listen call, without which the join would wait forever. Since the thread
  // started only EXPECT checks have run, which do not return early and so cannot skip the join.
  server.stop();
  serving.join();
}

}  // namespace
