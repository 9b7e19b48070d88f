/*
 * Exercises two event systems: the static EventManager, keyed by int and passing a BaseEventData
 * pointer, and the EventDispatcher component, keyed by EventID and passing a std::any. Callbacks
 * append to a shared log or a local vector, so one comparison checks both which ran and in what
 * order. Each fixture empties the shared log before its test. The dispatcher tests also follow the
 * life of the single instance, where destruction takes effect over a Step.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Support/EngineFixture.h"
#include "UtilityFramework/ObserverPattern/EventDispatcher.h"
#include "UtilityFramework/ObserverPattern/EventDispatcherExtension.h"
#include "UtilityFramework/ObserverPattern/EventManager.h"

using Engine::SceneObject;

namespace {

struct Score : BaseEventData {
  int value = 0;
};

// Global because the plain functions below cannot capture anything; they are needed to test
// removal by function rather than by token.
std::vector<std::string> g_calls;
void Plain(BaseEventData*) { g_calls.push_back("plain"); }
void PlainListener(const std::any&) { g_calls.push_back("plain"); }

class EventManagerTest : public ::testing::Test {
 protected:
  EventManagerTest() { g_calls.clear(); }
  ~EventManagerTest() override {
    // Registrations are static and outlive the fixture, so a test that uses another id must add it
    // here or its callbacks leak into later tests.
    for (int id : {1, 2, 3}) EventManager::ClearEvent(id);
  }
};

TEST_F(EventManagerTest, CallsInRegistrationOrderWithThePayload) {
  // The payload arrives as a base pointer, so the callback must know what is posted under its id.
  // The cast holds because this test triggers id 1 with a Score.
  EventManager::Register(
      1, [](BaseEventData* data) { g_calls.push_back("a" + std::to_string(static_cast<Score*>(data)->value)); });
  EventManager::Register(1, Plain);
  Score score;
  score.value = 7;
  EventManager::TriggerEvent(1, &score);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a7", "plain"}));
}

TEST_F(EventManagerTest, RemovalLeavesOnlyTheSeedAndAPlainFunctionLosesItsLastRegistration) {
  // Two lambdas cannot be compared for equality, so removal goes by the token that Register
  // returned.
  Engine::EventToken token = EventManager::Register(1, [](BaseEventData*) { g_calls.push_back("lambda"); });
  EventManager::Unregister(1, token);
  EventManager::TriggerEvent(1, nullptr);  // the do-nothing seed runs
  EXPECT_TRUE(g_calls.empty());

  EventManager::Register(2, Plain);
  EventManager::Register(2, [](BaseEventData*) { g_calls.push_back("between"); });
  EventManager::Register(2, Plain);
  // Of plain, between, plain the last entry goes, which leaves plain, between. Taking the first
  // one instead would leave between, plain.
  EventManager::Unregister(2, Plain);
  EventManager::TriggerEvent(2, nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"plain", "between"}));
}

TEST_F(EventManagerTest, UnknownAndClearedIdsDoNothing) {
  EventManager::Unregister(3, Plain);
  EventManager::Unregister(3, Engine::EventToken{42});
  EventManager::TriggerEvent(3, nullptr);
  EventManager::Register(3, Plain);
  EventManager::ClearEvent(3);
  EventManager::TriggerEvent(3, nullptr);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventManagerTest, ACallbackMayClearItsOwnEvent) {
  // The clear happens in the middle of a round, yet Plain still runs in that round. The callbacks
  // being called must therefore survive the removal of their id; the next trigger finds nothing.
  EventManager::Register(1, [](BaseEventData*) { EventManager::ClearEvent(1); });
  EventManager::Register(1, Plain);
  EventManager::TriggerEvent(1, nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"plain"}));
  EventManager::TriggerEvent(1, nullptr);
  EXPECT_EQ(g_calls.size(), 1u);
}

// ---------------------------------------------------------------- dispatcher

class EventDispatcherTest : public TestSupport::EngineTest {
 protected:
  EventDispatcherTest() { g_calls.clear(); }
};

TEST_F(EventDispatcherTest, MakesItselfOnFirstUseAndPassesTheParameter) {
  EventDispatcher* dispatcher = EventDispatcher::Instance();
  ASSERT_NE(dispatcher, nullptr);
  EXPECT_EQ(dispatcher->name(), "Event Dispatcher");
  EXPECT_EQ(EventDispatcher::Instance(), dispatcher);

  std::vector<int> received;
  // An empty any is recorded as -1, which keeps a post without a parameter apart from the posted
  // 5. The any_cast would throw if the posted value were not an int.
  EventDispatcherExtension::RegisterListener(
      EventID::EndGame, [&](const std::any& p) { received.push_back(p.has_value() ? std::any_cast<int>(p) : -1); });
  EventDispatcherExtension::PostEvent(EventID::EndGame, 5);
  EventDispatcherExtension::PostEvent(dispatcher, EventID::EndGame);  // no parameter: null
  EXPECT_EQ(received, (std::vector<int>{5, -1}));
}

TEST_F(EventDispatcherTest, AnIdWithoutListenersIsForgottenOnItsFirstPost) {
  EventDispatcher* dispatcher = EventDispatcher::Instance();
  dispatcher->RegisterListener(EventID::ChangeMusicVolume, PlainListener);
  dispatcher->RegisterListener(EventID::ChangeMusicVolume, PlainListener);
  // Registering the same function twice gives two entries and one removal takes one of them, so
  // the post below still makes one call.
  dispatcher->RemoveListener(EventID::ChangeMusicVolume, PlainListener);
  dispatcher->PostEvent(EventID::ChangeMusicVolume);
  EXPECT_EQ(g_calls.size(), 1u);

  dispatcher->RemoveListener(EventID::ChangeMusicVolume, PlainListener);
  // The id is still known here but has no listeners left. This post logs that and drops the id,
  // which is why the next post logs a different message.
  dispatcher->PostEvent(EventID::ChangeMusicVolume);
  EXPECT_EQ(log().CountContaining("No Listener"), 1u);
  EXPECT_FALSE(dispatcher->Listeners().contains(EventID::ChangeMusicVolume));
  dispatcher->PostEvent(EventID::ChangeMusicVolume);
  EXPECT_EQ(log().CountContaining("No Event in Listener"), 1u);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(EventDispatcherTest, ASecondDispatcherDestroysItsOwnObject) {
  EventDispatcher* first = EventDispatcher::Instance();
  // The Ref turns false once its object is destroyed, which a raw pointer could not show.
  Engine::Ref<SceneObject> second(SceneObject::Create("second"));
  second->AddComponent<EventDispatcher>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(EventDispatcher::Instance(), first);
}

TEST_F(EventDispatcherTest, ADestroyedInstanceClearsItsListenersAndANewOneIsMade) {
  EventDispatcher* first = EventDispatcher::Instance();
  first->RegisterListener(EventID::ChangeSfxVolume, PlainListener);
  // After the Step the old pointer must not be used. The replacement is recognised by its empty
  // listener table, since an address could be reused.
  Engine::Destroy(&first->sceneObject());
  Step();
  EventDispatcher* next = EventDispatcher::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->Listeners().empty());
  next->PostEvent(EventID::ChangeSfxVolume);
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
