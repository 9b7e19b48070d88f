/*
 * Drives keyed asynchronous requests frame by frame: a test asks for an instance, assets, a
 * template or locations, advances the runtime with Step or WaitForCompletion, then reads the
 * handle's status and result. The fixture registers one template under "Vortel/Bot" for each test,
 * so instantiation has a key to find. Requests and releases meet in one shared number, the live
 * handle count, which several tests expect back at zero.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Addressables.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Engine;

namespace {

struct Sprite {
  std::string name;
};

class AddressablesTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The factory names its object "Bot", which is the name the first test looks for on the
    // instance.
    Templates::Register("Vortel/Bot", [] { return SceneObject::Create("Bot"); });
  }
  // Registration goes through static calls and not through the fixture object, so the key is taken
  // out again before the next test.
  void TearDown() override { Templates::Unregister("Vortel/Bot"); }
};

TEST_F(AddressablesTest, TwoFrameInstantiationCompletesOnTheSecondFrame) {
  // With a latency of 2 the first Step must leave the handle pending with a null result, and the
  // second must complete it.
  Addressables::SetLatency("Vortel/Bot", 2);
  SceneObject* holder = SceneObject::Create("holder");
  auto handle = Addressables::InstantiateAsync("Vortel/Bot", &holder->transform());
  int completions = 0;
  handle->Completed() += [&](const AsyncOperationHandle<Ref<SceneObject>>& h) {
    // A counter and not a flag, so that a callback firing twice would show. The lambda reads
    // handle by reference, which works because it first runs inside Step, after handle has been
    // assigned.
    ++completions;
    EXPECT_EQ(h, handle);
  };
  Step();
  EXPECT_FALSE(handle->IsDone());
  EXPECT_EQ(handle->Result(), nullptr);
  Step();
  ASSERT_TRUE(handle->IsDone());
  EXPECT_EQ(handle->Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(completions, 1);
  ASSERT_NE(handle->Result(), nullptr);
  EXPECT_EQ(handle->Result()->name(), "Bot");
  EXPECT_EQ(handle->Result()->transform().parent(), &holder->transform());
  // Three further frames give a repeated completion the chance to show itself.
  Step(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(AddressablesTest, ReleaseDestroysTheInstanceAtTheEndOfTheFrame) {
  // Without a parent the world position must read back exactly as passed in.
  auto handle = Addressables::InstantiateAsync("Vortel/Bot", nullptr, Vector3{1, 2, 3}, Quaternion::identity());
  EXPECT_EQ(Addressables::liveHandleCount(), 1);
  Step();
  SceneObject* bot = handle->Result().Get();
  ASSERT_NE(bot, nullptr);
  EXPECT_EQ(bot->transform().position(), Vector3(1, 2, 3));

  // Released from inside a frame: still there for the rest of it, gone after it.
  struct Releaser : Behaviour {
    SceneObject* target = nullptr;
    bool released = false;
    bool aliveInLateUpdate = false;
    // Runs in every frame while enabled, so released holds the answer of the latest call. The
    // check after a single Step sees the first one.
    void Update() override { released = Addressables::ReleaseInstance(target); }
    // LateUpdate follows Update in the same frame, so this records whether the target outlived its
    // release within that frame.
    void LateUpdate() override { aliveInLateUpdate = target->IsAlive(); }
  };
  auto* releaser = SceneObject::Create("releaser")->AddComponent<Releaser>();
  releaser->target = bot;
  Step();  // Start
  EXPECT_TRUE(releaser->released);
  EXPECT_TRUE(releaser->aliveInLateUpdate);
  // The handle variable is still held here, yet its result turns null once the instance is
  // destroyed.
  EXPECT_EQ(handle->Result(), nullptr);
  EXPECT_EQ(Addressables::liveHandleCount(), 0);
  // Left enabled, Update would call ReleaseInstance on the destroyed target in the later Step
  // below.
  releaser->SetEnabled(false);

  // Only instances count, and only once.
  EXPECT_FALSE(Addressables::ReleaseInstance(SceneObject::Create("plain")));
  // The instance's release has already given up this handle, so a second release must leave the
  // count at 0 and not take it below.
  Addressables::Release(handle);
  EXPECT_EQ(Addressables::liveHandleCount(), 0);

  // Releasing the handle of an instance destroys it as well.
  auto second = Addressables::InstantiateAsync("Vortel/Bot");
  second->WaitForCompletion();
  // The copied reference follows the object's life: it still tests true right after Release and
  // turns false once Step has ended the frame.
  Ref<SceneObject> copy = second->Result();
  Addressables::Release(second);
  EXPECT_TRUE(copy);
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(Addressables::liveHandleCount(), 0);
}

TEST_F(AddressablesTest, RequestsCompleteInOrderAndNotInTheFrameTheyWereMadeIn) {
  std::vector<std::string> order;
  auto request = [&](const std::string& tag) {
    // The local handle is dropped on return, yet the request still completes and still counts as
    // live. That is how three calls give the count of 3 at the end.
    auto h = Addressables::InstantiateAsync("Vortel/Bot");
    // The tag is captured by value because the parameter is gone by the time the callback runs.
    // The order vector outlives the steps, so a reference is enough.
    h->Completed() += [&order, tag](const auto&) { order.push_back(tag); };
  };
  request("a");
  request("b");
  struct Requester : Behaviour {
    std::function<void()> ask;
    void Update() override {
      // The exchange empties ask before calling it, so one assignment makes one request although
      // Update runs in each frame.
      if (ask) std::exchange(ask, nullptr)();
    }
  };
  auto* inFrame = SceneObject::Create("requester")->AddComponent<Requester>();
  Step();  // the requester starts, a and b complete
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  inFrame->ask = [&] { request("c"); };
  // Request c is made in the Update of this frame, so the order must still hold two tags. The next
  // Step adds the third.
  Step();
  EXPECT_EQ(order.size(), 2u);
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Addressables::liveHandleCount(), 3);  // never released: a leak a test can see
}

TEST_F(AddressablesTest, MissingKeysAndCancelledRequestsDeliverNothing) {
  // An unknown key still fires Completed, with a failed status, a null result and one warning that
  // names the key.
  auto missing = Addressables::InstantiateAsync("Vortel/None");
  bool completed = false;
  missing->Completed() += [&](const auto&) { completed = true; };
  Step();
  EXPECT_TRUE(completed);
  EXPECT_EQ(missing->Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(missing->Result(), nullptr);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "Vortel/None"), 1u);

  SceneObject* holder = SceneObject::Create("holder");
  auto orphan = Addressables::InstantiateAsync("Vortel/Bot", &holder->transform());
  // The parent disappears while the request is pending, and the request must then fail and not
  // deliver an instance without its parent.
  DestroyImmediate(holder);
  Step();
  EXPECT_EQ(orphan->Status(), AsyncOperationStatus::Failed);

  auto cancelled = Addressables::InstantiateAsync("Vortel/Bot");
  bool cancelledCompleted = false;
  cancelled->Completed() += [&](const auto&) { cancelledCompleted = true; };
  // Releasing a pending handle cancels it: it never becomes done, its callback stays silent, and
  // waiting on it returns null.
  Addressables::Release(cancelled);
  Step(2);
  EXPECT_FALSE(cancelled->IsDone());
  EXPECT_FALSE(cancelledCompleted);
  EXPECT_EQ(cancelled->WaitForCompletion(), nullptr);
  Addressables::Release(missing);
  Addressables::Release(orphan);
  EXPECT_EQ(Addressables::liveHandleCount(), 0);
  // The holder was destroyed at once, so a count of zero also shows that none of the three
  // requests left an object behind.
  EXPECT_EQ(runtime().objectCount(), 0u);
}

TEST_F(AddressablesTest, LoadsDeliverRegisteredAssetsOrTextInOrder) {
  Addressables::RegisterAssets<Sprite>("ui-icons", [] {
    return std::vector{std::make_shared<Sprite>(Sprite{"coin"}), std::make_shared<Sprite>(Sprite{"gem"})};
  });
  std::vector<std::string> seen;
  // The callback gets one asset at a time in the order the factory lists them, coin before gem.
  auto icons = Addressables::LoadAssetsAsync<Sprite>("ui-icons", [&](const std::shared_ptr<Sprite>& s) { seen.push_back(s->name); });
  // The key exists but holds sprites, so asking for another type fails.
  auto wrongType = Addressables::LoadAssetsAsync<TextAsset>("ui-icons");
  TestSupport::TempResources resources;
  resources.Write("Json/Levels.json", "[1,2]");
  // The key leaves out the file extension, and the asset is named after its last part:
  // "Json/Levels" gives "Levels".
  auto text = Addressables::LoadAssetsAsync<TextAsset>("Json/Levels");
  Step();
  ASSERT_EQ(icons->Result().size(), 2u);
  EXPECT_EQ(seen, (std::vector<std::string>{"coin", "gem"}));
  EXPECT_EQ(wrongType->Status(), AsyncOperationStatus::Failed);
  ASSERT_EQ(text->Result().size(), 1u);
  EXPECT_EQ(text->Result()[0]->name, "Levels");
  EXPECT_EQ(text->Result()[0]->text, "[1,2]");
  Addressables::Release(icons);
  Addressables::Release(text);
  Addressables::Release(wrongType);
  EXPECT_EQ(Addressables::liveHandleCount(), 0);
  Addressables::UnregisterAssets("ui-icons");
}

TEST_F(AddressablesTest, SingleLoadsTemplatesAndLocationsAnswerByKey) {
  Addressables::RegisterAssets<Sprite>("ui-icons", [] {
    return std::vector{std::make_shared<Sprite>(Sprite{"coin"}), std::make_shared<Sprite>(Sprite{"gem"})};
  });
  TestSupport::TempResources resources;
  resources.Write("Json/Levels.json", "[1,2]");
  // The key stands for two sprites; a single load takes the first, coin.
  auto first = Addressables::LoadAssetAsync<Sprite>(AssetReference("ui-icons"));
  // A default reference names no asset, so its load fails through the handle.
  auto unset = Addressables::LoadAssetAsync<Sprite>(AssetReference());
  auto prototype = Addressables::LoadTemplateAsync("Vortel/Bot");
  // This key has assets but no template, and the two kinds are not interchangeable.
  auto noTemplate = Addressables::LoadTemplateAsync("ui-icons");
  Step();
  ASSERT_NE(first->Result(), nullptr);
  EXPECT_EQ(first->Result()->name, "coin");
  EXPECT_EQ(unset->Status(), AsyncOperationStatus::Failed);
  ASSERT_NE(prototype->Result(), nullptr);
  EXPECT_TRUE(prototype->Result()->isPrototype());
  EXPECT_EQ(noTemplate->Status(), AsyncOperationStatus::Failed);

  using Locations = std::vector<ResourceLocation>;
  EXPECT_EQ(Addressables::LoadResourceLocationsAsync("ui-icons")->WaitForCompletion(),
            (Locations{{"ui-icons", "Assets"}}));
  EXPECT_EQ(Addressables::LoadResourceLocationsAsync("Vortel/Bot")->WaitForCompletion(),
            (Locations{{"Vortel/Bot", "Template"}}));
  EXPECT_EQ(Addressables::LoadResourceLocationsAsync("Json/Levels")->WaitForCompletion(),
            (Locations{{"Json/Levels", "Text"}}));
  // Finding no location is a valid answer here: the list is empty and the status is still
  // Succeeded, unlike instantiating an unknown key.
  auto none = Addressables::LoadResourceLocationsAsync("nothing");
  EXPECT_TRUE(none->WaitForCompletion().empty());
  EXPECT_EQ(none->Status(), AsyncOperationStatus::Succeeded);
  Addressables::UnregisterAssets("ui-icons");
}

}  // namespace
