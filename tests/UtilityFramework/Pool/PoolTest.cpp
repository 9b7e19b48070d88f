/*
 * Tests Pool, which queues inactive copies of a template, and PoolManager, which owns several
 * named pools and sends a returned copy to its owner. A copy moves from the queue to the spawn
 * list on Spawn and back on Despawn, and it receives a message each way. Lifetimes are delayed
 * returns driven by Step, so several tests let one run out after the copy, the pool or the scene
 * has changed. The fixture resets the static instances first and builds a template with
 * recognisable placement values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/PoolMessages.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Templates.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Pool/Pool.h"
#include "UtilityFramework/Pool/PoolManager.h"
#include "UtilityFramework/Utils/StaticRoutineHost.h"

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Counts the pool's messages, on a child of the copy to show they reach the children.
class Counter : public Engine::Behaviour, public Engine::IPoolMessageReceiver {
  ENGINE_COMPONENT("Test.PoolCounter")

 public:
  void OnSpawned() override { ++spawned; }
  void OnDespawned() override { ++despawned; }
  int spawned = 0;
  int despawned = 0;
};

// No component of the position or scale is zero and the rotation is not identity, so a copy that
// fell back to engine defaults would be noticed.
const Vector3 kTemplatePos{1.0f, 2.0f, 3.0f};
const Vector3 kTemplateScale{2.0f, 2.0f, 2.0f};
const Quaternion kTemplateRot = Quaternion::Euler(0.0f, 90.0f, 0.0f);

class PoolTest : public TestSupport::EngineTest {
 protected:
  PoolTest() {
    // Both instances are static and could carry over from an earlier test, so they are reset
    // before anything is created.
    StaticRoutineHost::ResetInstance();
    PoolManager::ResetInstance();
    Engine::Templates::Register("PoolTest/Prop", [] {
      SceneObject* prop = SceneObject::Create("Prop");
      prop->transform().SetLocalPosition(kTemplatePos);
      prop->transform().SetLocalRotation(kTemplateRot);
      prop->transform().SetLocalScale(kTemplateScale);
      SceneObject* child = SceneObject::Create("Child");
      child->transform().SetParent(&prop->transform(), false);
      child->AddComponent<Counter>();
      return prop;
    });
  }
  ~PoolTest() override { Engine::Templates::Unregister("PoolTest/Prop"); }

  SceneObject* Prefab() { return Engine::Templates::Load("PoolTest/Prop"); }

  // The pool must sit in its final member before Init makes the waiting copies. Its holder goes
  // under root, and pool.parent() refers to that holder.
  Pool& MakePool(int size) {
    pool = Pool("props", size, Prefab());
    root = SceneObject::Create("root");
    pool.Init(&root->transform());
    return pool;
  }
  // The argument true includes inactive objects; copies are inactive after a return, and the
  // search would otherwise find nothing to dereference.
  static Counter& CounterOf(SceneObject* copy) { return *copy->GetComponentInChildren<Counter>(true); }

  Pool pool;
  SceneObject* root = nullptr;
};

// The expected placement is given in local values, which is what the test reads back.
struct PlacementCase {
  const char* name;
  std::function<SceneObject*(Pool&, Transform*)> spawn;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PoolPlacementTest : public PoolTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PoolPlacementTest, AllZeroVectorsMeanTheTemplatesValues) {
  const PlacementCase& c = GetParam();
  MakePool(1);
  SceneObject* parent = SceneObject::Create("parent");
  // The parent's offset separates local from world values: a local (0, 1, 0) lies at (10, 1, 0) in
  // the world.
  parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
  SceneObject* copy = c.spawn(pool, &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform().localPosition(), c.position);
  EXPECT_EQ(copy->transform().localRotation(), c.rotation);
  EXPECT_EQ(copy->transform().localScale(), c.scale);
}

const Quaternion kTurn = Quaternion::Euler(0.0f, 0.0f, 30.0f);

INSTANTIATE_TEST_SUITE_P(
    Forms, PoolPlacementTest,
    ::testing::Values(
        PlacementCase{"LifeTimeOnly", [](Pool& p, Transform*) { return p.Spawn(5.0f); }, kTemplatePos, kTemplateRot,
                      kTemplateScale},
        PlacementCase{"ZeroPosition", [](Pool& p, Transform*) { return p.Spawn(Vector3::zero()); }, kTemplatePos,
                      kTemplateRot, kTemplateScale},
        PlacementCase{"OneNonZeroComponentIsUsedAsGiven",
                      [](Pool& p, Transform*) {
                        // The fallback applies to the vector as a whole. Filling in zero
                        // components one at a time would give (1, 2, 0.5) instead.
                        return p.Spawn(Vector3{0.0f, 0.0f, 0.5f});
                      },
                      Vector3{0.0f, 0.0f, 0.5f}, kTemplateRot, kTemplateScale},
        PlacementCase{"UnderAParentTheValuesAreLocal",
                      [](Pool& p, Transform* parent) {
                        return p.Spawn(Vector3{0.0f, 1.0f, 0.0f}, parent);
                      },
                      Vector3{0.0f, 1.0f, 0.0f}, kTemplateRot, kTemplateScale},
        PlacementCase{"IdentityIsAGivenRotation",
                      [](Pool& p, Transform*) { return p.Spawn(Vector3::zero(), Quaternion::identity()); },
                      kTemplatePos, Quaternion::identity(), kTemplateScale},
        PlacementCase{"GivenRotation",
                      [](Pool& p, Transform* parent) { return p.Spawn(Vector3::zero(), kTurn, parent, -1.0f); },
                      kTemplatePos, kTurn, kTemplateScale},
        PlacementCase{
            "GivenScale",
            [](Pool& p, Transform*) {
              // An all-zero quaternion means that no rotation was given, whereas identity has w =
              // 1 and counts as a real request. The scale has one non-zero component, so it is
              // taken as it stands, zeros included.
              return p.Spawn(Vector3::zero(), Quaternion(0, 0, 0, 0), Vector3{0.0f, 0.0f, 3.0f}, nullptr, -1.0f);
            },
            kTemplatePos, kTemplateRot, Vector3{0.0f, 0.0f, 3.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, GrowsBeyondItsSizeAndTakesEveryCopyBack) {
  MakePool(2);
  // The template itself stays inactive; just its copies are switched on.
  EXPECT_FALSE(Prefab()->activeSelf());
  EXPECT_EQ(pool.count(), 2);
  std::vector<SceneObject*> copies;
  // The first two spawns empty the queue and the third finds nothing waiting, so the pool makes
  // another copy under the same holder.
  for (int i = 0; i < 3; ++i) copies.push_back(pool.Spawn(Vector3::zero()));
  EXPECT_EQ(pool.count(), 0);
  EXPECT_EQ(pool.parent()->childCount(), 3);  // one copy made on demand
  EXPECT_EQ(pool.spawnList().size(), 3u);

  // The copy made on demand is kept like the others, so the pool now holds 3 although its size is
  // 2.
  for (SceneObject* copy : copies) pool.Despawn(copy);
  EXPECT_EQ(pool.count(), 3);
  EXPECT_TRUE(pool.spawnList().empty());
  for (SceneObject* copy : copies) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), pool.parent());
    // One message each way also shows that making the waiting copies in Init sends none.
    EXPECT_EQ(CounterOf(copy).spawned, 1);
    EXPECT_EQ(CounterOf(copy).despawned, 1);
  }
  // First in, first out: the copy returned first comes out first.
  EXPECT_EQ(pool.Spawn(Vector3::zero()), copies[0]);
}

TEST_F(PoolTest, ASecondReturnDoesNothingAndAStrangerIsDestroyed) {
  MakePool(1);
  SceneObject* copy = pool.Spawn(Vector3::zero());
  pool.Despawn(copy);
  // Queueing the copy twice would later hand the same object to two callers.
  pool.Despawn(copy);
  EXPECT_EQ(pool.count(), 1);
  EXPECT_EQ(CounterOf(copy).despawned, 1);

  // An object the pool never made is destroyed rather than queued. The Ref shows this after the
  // Step, while the waiting copy, which is also absent from the spawn list, must survive.
  Engine::Ref<SceneObject> stranger(SceneObject::Create("stranger"));
  pool.Despawn(stranger.Get());
  pool.Despawn(nullptr);
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_TRUE(copy->IsAlive());
}

// Returns its own object to the pool again while the pool deactivates it.
class ReturnsOnDisable : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.PoolReturnsOnDisable")

 public:
  Pool* pool = nullptr;

 protected:
  // Runs inside the pool's own deactivation of the copy, so this Despawn is nested in the outer
  // one.
  void OnDisable() override {
    if (pool) pool->Despawn(&sceneObject());
  }
};

TEST_F(PoolTest, AReturnMadeWhileTheCopyIsDeactivatedQueuesItOnce) {
  MakePool(1);
  SceneObject* copy = pool.Spawn(Vector3::zero());
  copy->AddComponent<ReturnsOnDisable>()->pool = &pool;
  // The outer and the nested return handle the same copy. It must end up in the queue once, off
  // the spawn list and under the holder.
  pool.Despawn(copy);
  EXPECT_EQ(pool.count(), 1);
  EXPECT_TRUE(pool.spawnList().empty());
  EXPECT_EQ(copy->transform().parent(), pool.parent());
  // Switched off so that later deactivations do not call into the pool.
  copy->GetComponent<ReturnsOnDisable>()->pool = nullptr;
  EXPECT_EQ(pool.Spawn(Vector3::zero()), copy);
  EXPECT_EQ(pool.count(), 0);
}

TEST_F(PoolTest, TheFirstLifetimeScheduleReturnsTheReusedCopy) {
  MakePool(1);
  // Schedules a return 2 s from now. The manual return at 1 s does not cancel it, so it still
  // applies to the next use of the same copy.
  SceneObject* first = pool.Spawn(2.0f);
  Step(4, 0.25f);  // 1 s
  pool.Despawn(first);
  // This spawn sets no lifetime of its own, so a later return can come just from the first
  // schedule.
  SceneObject* again = pool.Spawn(Vector3::zero());
  ASSERT_EQ(again, first);
  // Brings the clock to 1.75 s, one step short of the return. Steps of 0.25 are exact in binary,
  // so the sum reaches 2 without rounding error.
  Step(3, 0.25f);
  EXPECT_TRUE(again->activeSelf());
  Step(1, 0.25f);  // 2 s after the first spawn
  EXPECT_FALSE(again->activeSelf());
  EXPECT_EQ(pool.count(), 1);
}

TEST_F(PoolTest, ADestroyedWaitingCopyIsNeverHandedOut) {
  MakePool(2);
  SceneObject* a = pool.queue()[0].Get();
  SceneObject* b = pool.queue()[1].Get();
  pool.Destroy(a);  // taken out of the queue
  EXPECT_EQ(pool.count(), 1);
  // Unlike pool.Destroy, this leaves an entry in the queue whose object is gone. Spawn must pass
  // over it and make a new copy.
  Engine::Destroy(b);  // behind the pool's back
  Step();
  SceneObject* spawned = pool.Spawn(Vector3::zero());
  ASSERT_NE(spawned, nullptr);
  // The old pointers are compared as addresses and never dereferenced, since their objects are
  // destroyed.
  EXPECT_NE(spawned, a);
  EXPECT_NE(spawned, b);
  EXPECT_TRUE(spawned->activeSelf());
}

TEST_F(PoolTest, DespawnAllAndDestroyAllLeaveTheHolder) {
  MakePool(1);
  SceneObject* a = pool.Spawn(Vector3::zero());
  SceneObject* b = pool.Spawn(Vector3::zero());
  pool.DespawnAll();
  EXPECT_EQ(pool.count(), 2);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // Leaves one copy in use and one waiting, so DestroyAll has to empty both the spawn list and the
  // queue.
  pool.Spawn(Vector3::zero());
  pool.DestroyAll();
  Step();
  EXPECT_EQ(pool.count(), 0);
  EXPECT_TRUE(pool.spawnList().empty());
  ASSERT_NE(pool.parent(), nullptr);
  EXPECT_EQ(pool.parent()->childCount(), 0);
}

TEST_F(PoolTest, ALifetimeThatOutlivesItsPoolDoesNothing) {
  {
    // The pool goes out of scope with a return still due at 1 s. The steps below run to 2 s, and a
    // callback that reached into the dead pool could show up as a logged exception.
    Pool scoped("short", 1, Prefab());
    scoped.Init(nullptr);
    scoped.Spawn(1.0f);
  }
  Step(8, 0.25f);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

TEST_F(PoolTest, AMovedPoolStillTakesItsScheduledCopiesBack) {
  std::vector<Pool> pools;
  pools.emplace_back("moved", 1, Prefab());
  pools.back().Init(nullptr);
  SceneObject* copy = pools.back().Spawn(1.0f);
  // Asking for more than the current capacity forces a reallocation, so the Pool object changes
  // address while a return is pending. The schedule must reach the pool at its new place and not
  // through the old address.
  pools.reserve(pools.capacity() + 8);  // moves the pool
  Step(4, 0.25f);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(pools.back().count(), 1);
}

// ---------------------------------------------------------------- manager

class PoolManagerTest : public PoolTest {
 protected:
  // The editor fills the list before the manager wakes.
  PoolManager* MakeManager(std::vector<Pool> list) {
    SceneObject* holder = SceneObject::Create("PoolManager");
    // Components added to an inactive object do not wake until it is activated, so the list is in
    // place when the manager first reads it.
    holder->SetActive(false);
    PoolManager* manager = holder->AddComponent<PoolManager>();
    manager->poolListEditor = std::move(list);
    holder->SetActive(true);
    return manager;
  }
  // Gives each entry the same template; a pool with a different or null one has to be appended by
  // the test.
  static std::vector<Pool> List(std::vector<std::pair<std::string, int>> entries, SceneObject* prefab) {
    std::vector<Pool> list;
    for (auto& [name, size] : entries) list.emplace_back(name, size, prefab);
    return list;
  }
  // Keeps the order of the log, so a test can check the sequence of messages as well as their
  // number.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const auto& e : log().Entries(Engine::LogType::Error)) out.push_back(e.text);
    return out;
  }
};

TEST_F(PoolManagerTest, RefusesFaultyPoolsWithEveryMessageThatApplies) {
  // Names are compared after trimming, so "a " clashes with "a" and gives the first message. The
  // pool appended below gives the other four: empty name, clash with the trimmed " ", size 0 and
  // null template.
  std::vector<Pool> list = List({{" ", 1}, {"a", 1}, {"a ", 1}}, Prefab());
  list.emplace_back("", 0, nullptr);
  PoolManager* manager = MakeManager(std::move(list));
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "PoolManager error : there are duplicate pool name",
                          "PoolManager error : there is empty pool name",
                          "PoolManager error : there are duplicate pool name",
                          "PoolManager error : there is pool size < 1",
                          "PoolManager error : there is pool template null",
                      }));
  // A fatal check, because the next lines index both entries.
  ASSERT_EQ(manager->pools().size(), 2u);
  EXPECT_EQ(manager->pools()[0].first, "");
  EXPECT_EQ(manager->pools()[1].first, "a");
  // Each pool's holder sits under the manager.
  EXPECT_EQ(manager->transform().childCount(), 2);
}

TEST_F(PoolManagerTest, ReturnsToTheOwningPoolAndDestroysStrangers) {
  PoolManager* manager = MakeManager(List({{"a", 1}, {"b", 1}}, Prefab()));
  Pool& b = *manager->pools()[1].second;
  // Spawned from the pool directly, so the manager must find the owner itself; it is the second
  // pool, which takes the search past the first.
  SceneObject* fromB = b.Spawn(Vector3::zero());
  manager->Despawn(fromB);
  EXPECT_EQ(b.count(), 1);
  EXPECT_FALSE(fromB->activeSelf());

  // A waiting copy stays where it is.
  manager->Despawn(fromB);
  EXPECT_EQ(b.count(), 1);
  EXPECT_EQ(log().CountContaining("No found pool"), 0u);

  Engine::Ref<SceneObject> stranger(SceneObject::Create("Stranger"));
  manager->Despawn(stranger.Get());
  // Null is accepted by both calls and logged as a warning, with different wording for each.
  manager->Despawn(nullptr);
  manager->Destroy(nullptr);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "No found pool to Despawn, So destroy Stranger"), 1u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "Despawn a null sceneObject"), 1u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "Destroy a null sceneObject"), 1u);
  Step();
  EXPECT_FALSE(stranger);
}

TEST_F(PoolManagerTest, DestroyTakesAWaitingCopyOutOfItsQueue) {
  PoolManager* manager = MakeManager(List({{"a", 2}}, Prefab()));
  Pool& a = *manager->pools()[0].second;
  // The first copy in line is destroyed while it waits. Its entry must leave the queue at once,
  // which is why the count drops before the Step.
  Engine::Ref<SceneObject> waiting(a.queue()[0].Get());
  manager->Destroy(waiting.Get());
  EXPECT_EQ(a.count(), 1);
  Step();
  EXPECT_FALSE(waiting);
  EXPECT_NE(a.Spawn(Vector3::zero()), nullptr);
}

TEST_F(PoolManagerTest, ALifetimeStillPendingWhenTheSceneGoesIsHarmless) {
  PoolManager* manager = MakeManager(List({{"a", 1}}, Prefab()));
  manager->pools()[0].second->Spawn(1.0f);
  // Loading another scene takes the manager and its pools away while a return is due at 1 s; the
  // steps run past that moment, to 2 s.
  Engine::Scene::Load("PoolTest.Next");
  Step(8, 0.25f);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

}  // namespace
