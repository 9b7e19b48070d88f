/*
 * Checks how view templates are found from a component's class name, and how a pool hands out and
 * takes back objects made from them. The fixture registers factory functions under paths; a
 * repository derives the path from the class, loads the object and returns its component. The
 * plain repository and the caching one are tested first, then the pool, which serves Popup and
 * Toast through their common base. Registrations are global, so each test must leave them as it
 * found them.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Resources.h"
#include "Shared/Core/Repository/Template/BehaviourPool.h"
#include "Shared/Core/Repository/Template/FeatureTemplateRepository.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Repository::Template;
using Engine::SceneObject;
using Engine::Templates;

namespace {

class IMessage {
 public:
  virtual ~IMessage() = default;
};

class Popup : public Engine::Behaviour, public IMessage {
  // This name leads to two paths: "Shared/Test/Popup" for the framework's template and
  // "Test/Popup", without the leading part, for an app's override.
  ENGINE_COMPONENT("Shared.View.Test.Popup")
};
class Toast : public Engine::Behaviour, public IMessage {
  // Both "View." and "Entity." are dropped here, which gives "Game/Toast".
  ENGINE_COMPONENT("Game.View.Entity.Toast")
};

void RegisterWith(const char* path, const char* name, bool popup) {
  // The factory captures the name as a pointer, not as a copy, so the text must outlive the
  // registration; the string literals passed here do.
  Templates::Register(path, [name, popup] {
    SceneObject* o = SceneObject::Create(name);
    if (popup)
      o->AddComponent<Popup>();
    else
      o->AddComponent<Toast>();
    return o;
  });
}

class FeatureTemplateRepositoryTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    RegisterWith("Shared/Test/Popup", "framework", true);
    RegisterWith("Game/Toast", "toast", false);
  }
  void TearDown() override {
    // Includes "Test/Popup", which just two tests register. If it stayed, it would override the
    // framework's template in later tests.
    for (const char* path : {"Shared/Test/Popup", "Test/Popup", "Game/Toast"}) Templates::Unregister(path);
  }
};

TEST_F(FeatureTemplateRepositoryTest, TemplatesAreFoundByClassAndDeactivated) {
  FeatureTemplateRepository repo;
  Popup* popup = repo.GetOrLoad<Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->sceneObject().name(), "framework");
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  // "View." and "Entity." leave the path wherever they stand.
  ASSERT_NE(repo.GetOrLoad<Toast>(), nullptr);
  EXPECT_FALSE(Engine::Instantiate(repo.GetOrLoad<Toast>())->sceneObject().activeSelf()) << "copies start inactive";
}

TEST_F(FeatureTemplateRepositoryTest, TheAppOverridesAFrameworkTemplateAtTheShorterPath) {
  RegisterWith("Test/Popup", "own", true);
  FeatureTemplateRepository repo;
  Popup* popup = repo.GetOrLoad<Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->sceneObject().name(), "own");
  EXPECT_TRUE(popup->sceneObject().activeSelf()) << "an override is returned as it is";
}

TEST_F(FeatureTemplateRepositoryTest, ATemplateWithoutTheClassOrNoTemplateIsNone) {
  RegisterWith("Test/Popup", "wrong", false);  // carries no Popup: the framework's stands
  FeatureTemplateRepository repo;
  EXPECT_EQ(repo.GetOrLoad<Popup>()->sceneObject().name(), "framework");
  Templates::Unregister("Game/Toast");
  // With its only path unregistered there is nothing to fall back to, so the result is null and
  // not an exception.
  EXPECT_EQ(repo.GetOrLoad<Toast>(), nullptr);
}

TEST_F(FeatureTemplateRepositoryTest, TheCachedLoaderLoadsOncePerClass) {
  SharedFeatureTemplateRepository repo;
  Popup* first = repo.GetOrLoad<Popup>();
  EXPECT_EQ(repo.GetOrLoad<Popup>(), first);
  // Two requests, one load: the second is answered from the cache.
  EXPECT_EQ(Engine::Resources::LoadCount("Shared/Test/Popup"), 1);
  Templates::Unregister("Game/Toast");
  EXPECT_EQ(repo.GetOrLoad<Toast>(), nullptr);
  RegisterWith("Game/Toast", "toast", false);
  EXPECT_NE(repo.GetOrLoad<Toast>(), nullptr) << "nothing is cached for a missing template";
}

TEST_F(FeatureTemplateRepositoryTest, APoolReusesReleasedObjectsFirstInFirstOut) {
  BehaviourPool<IMessage> pool;
  Popup* a = pool.GetObject<Popup>();
  Popup* b = pool.GetObject<Popup>();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_FALSE(a->sceneObject().activeSelf());
  // Activated by hand, since pooled objects arrive inactive; this way the check after the release
  // can show that releasing deactivates them.
  a->sceneObject().SetActive(true);
  b->sceneObject().SetActive(true);
  pool.ReleaseObject(a);
  pool.ReleaseObject(b);
  EXPECT_FALSE(a->sceneObject().activeSelf());
  EXPECT_NE(pool.GetObject<Toast>(), nullptr) << "pools are kept per class";
  EXPECT_EQ(pool.GetObject<Popup>(), a);
  EXPECT_EQ(pool.GetObject<Popup>(), b);
  // Both released objects are out again and the queue is empty, so a new one has to be made.
  EXPECT_NE(pool.GetObject<Popup>(), b);
}

TEST_F(FeatureTemplateRepositoryTest, APoolIgnoresAndLogsASecondReleaseAndDropsDestroyedObjects) {
  BehaviourPool<IMessage> pool;
  Popup* a = pool.GetObject<Popup>();
  Popup* b = pool.GetObject<Popup>();
  pool.ReleaseObject(a);
  // Were the second release accepted, a would wait in the queue twice and two callers would share
  // one object. The next two requests show that this does not happen.
  pool.ReleaseObject(a);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(pool.GetObject<Popup>(), a);
  EXPECT_NE(pool.GetObject<Popup>(), a) << "handed out once";

  pool.ReleaseObject(b);
  Engine::Destroy(&b->sceneObject());
  // The frame step lets the destruction take effect while b is still waiting in the pool. The next
  // request must pass over it and return a live object.
  Step();
  Popup* fresh = pool.GetObject<Popup>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
}

}  // namespace
