/*
 * Exercises the asset loading helpers against a registry that holds one asset and one template,
 * both added by the fixture and removed after each test. Asynchronous calls hand back a task that
 * a later Step() completes, with an optional callback along the way, while the blocking loads
 * return their result directly. A key that is not found counts as a normal outcome with a null
 * result; a task fails only when an error is thrown in this suite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Templates.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Loading/AssetLoadExtension.h"

using Engine::AssetReference;
using Engine::SceneObject;

namespace {

struct Skin {
  std::string name;
};

class Wheel : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.LoadWheel")
};
// Registered as a component but not attached to the template, so a test can ask for a type the
// template lacks.
class Engine3 : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.LoadEngine")
};

class AssetLoadExtensionTest : public TestSupport::EngineTest {
 protected:
  AssetLoadExtensionTest() {
    Engine::Addressables::RegisterAssets<Skin>(
        "Skins/Red", [] { return std::vector<std::shared_ptr<Skin>>{std::make_shared<Skin>(Skin{"red"})}; });
    Engine::Templates::Register("Cars/Racer", [] {
      SceneObject* car = SceneObject::Create("Racer");
      car->AddComponent<Wheel>();
      // The offset is not zero so that the instantiation test can tell a position kept in the
      // parent's space from one kept in world space.
      car->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
      return car;
    });
  }
  // The registry is static and shared by the whole process, so entries left behind would be
  // visible to later tests.
  ~AssetLoadExtensionTest() override {
    Engine::Addressables::UnregisterAssets("Skins/Red");
    Engine::Templates::Unregister("Cars/Racer");
  }
};

TEST_F(AssetLoadExtensionTest, AnUnsetReferenceCallsBackOnceWithNullAndNeverLoads) {
  std::vector<std::shared_ptr<Skin>> got;
  auto task =
      AssetLoadExtension::LoadAsync<Skin>(AssetReference{}, [&](const std::shared_ptr<Skin>& s) { got.push_back(s); });
  // No frame has passed yet: with nothing to load, the task is complete on return.
  EXPECT_TRUE(task->IsComplete());
  EXPECT_TRUE(task->IsSuccess());
  EXPECT_EQ(task->Result(), nullptr);
  EXPECT_EQ(AssetLoadExtension::LoadSync<Skin>(AssetReference{}), nullptr);
  // The extra frames would expose a second, delayed callback; the list must still hold exactly one
  // null.
  Step(2);
  EXPECT_EQ(got, std::vector<std::shared_ptr<Skin>>{nullptr});
  EXPECT_EQ(Engine::Addressables::liveHandleCount(), 0);
}

TEST_F(AssetLoadExtensionTest, AsynchronousLoadsEndWithTheAssetOrWithNull) {
  std::vector<std::string> got;
  auto record = [&](const std::shared_ptr<Skin>& s) { got.push_back(s ? s->name : "null"); };
  auto byReference = AssetLoadExtension::LoadAsync<Skin>(AssetReference("Skins/Red"), record);
  auto missing = AssetLoadExtension::LoadAsync<Skin>(std::string("Skins/Blue"), record);
  EXPECT_FALSE(byReference->IsComplete());
  Step();
  // Both loads finish within the same frame, and their callbacks run in the order of the requests.
  EXPECT_EQ(got, (std::vector<std::string>{"red", "null"}));
  ASSERT_TRUE(byReference->IsComplete());
  EXPECT_EQ(byReference->Result()->name, "red");
  // A missing asset is a success with a null result, so callers have to test Result() and not only
  // IsSuccess().
  EXPECT_TRUE(missing->IsSuccess());
  EXPECT_EQ(missing->Result(), nullptr);
}

TEST_F(AssetLoadExtensionTest, AnErrorOnTheWayFailsTheTask) {
  // The exception comes from the callback, not from the load. It does not escape Step() but ends
  // up in the task, with its message as the fail reason.
  auto task = AssetLoadExtension::LoadAsync<Skin>(
      std::string("Skins/Red"), [](const std::shared_ptr<Skin>&) { throw std::runtime_error("boom"); });
  Step();
  ASSERT_TRUE(task->IsComplete());
  EXPECT_FALSE(task->IsSuccess());
  EXPECT_EQ(task->FailReason(), "boom");
}

TEST_F(AssetLoadExtensionTest, BlockingLoadsReturnAtOnce) {
  auto skin = AssetLoadExtension::LoadSync<Skin>(AssetReference("Skins/Red"));
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->name, "red");
  EXPECT_EQ(AssetLoadExtension::LoadSync<Skin>(AssetReference("Skins/Blue")), nullptr);

  EXPECT_NE(AssetLoadExtension::LoadTemplateSync<Wheel>("Cars/Racer"), nullptr);
  EXPECT_EQ(AssetLoadExtension::LoadTemplateSync<Engine3>("Cars/Racer"), nullptr);  // no such component
  EXPECT_EQ(AssetLoadExtension::LoadTemplateSync<Wheel>("Cars/Missing"), nullptr);

  // One check answers for both kinds of key, assets and templates.
  EXPECT_TRUE(AssetLoadExtension::IsExist("Skins/Red"));
  EXPECT_TRUE(AssetLoadExtension::IsExist("Cars/Racer"));
  EXPECT_FALSE(AssetLoadExtension::IsExist("Cars/Missing"));
}

TEST_F(AssetLoadExtensionTest, InstantiateSyncPlacesTheCopyInItsParentsSpaceOnALaterFrame) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform().SetPosition({0.0f, 5.0f, 0.0f});
  auto task = AssetLoadExtension::InstantiateSync("Cars/Racer", &parent->transform());
  auto missing = AssetLoadExtension::InstantiateSync("Cars/Missing");
  // Despite the method's name the copy is not ready on return; the task completes in the next
  // frame.
  EXPECT_FALSE(task->IsComplete());
  Step();
  ASSERT_TRUE(task->IsComplete());
  SceneObject* copy = task->Result().Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), &parent->transform());
  // The template's local offset (1, 0, 0) is applied under a parent at (0, 5, 0), which gives (1,
  // 5, 0) in the world.
  EXPECT_EQ(copy->transform().position(), Engine::Vector3(1.0f, 5.0f, 0.0f));
  EXPECT_TRUE(Engine::Addressables::ReleaseInstance(copy));  // tracked by the loader
  EXPECT_TRUE(missing->IsComplete());
  EXPECT_EQ(missing->Result(), nullptr);
}

}  // namespace
