/*
 * Tests a pool that keeps copies of a template in numbered slots and hands out inactive ones,
 * leaving activation to the caller. A copy counts as in use while it is active, so the tests call
 * SetActive(true) to use slots up and force growth. The fixture registers the template under a
 * name for the length of a test, and MakePool fills in the pool's fields before anything is
 * allocated. The remaining cases cover unusual sizes, a missing template and destroyed copies.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "Platform/Engine/Templates.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Pool/ObjectPool.h"

using Engine::SceneObject;

namespace {

// Gives the typed GetNext a component to find on the copies.
class Marker : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.ObjectPoolMarker")
};

class ObjectPoolTest : public TestSupport::EngineTest {
 protected:
  ObjectPoolTest() {
    Engine::Templates::Register("ObjectPoolTest/Car", [] {
      SceneObject* car = SceneObject::Create("Car");
      car->AddComponent<Marker>();
      return car;
    });
  }
  // The template registry outlives the fixture, so the entry is taken out again.
  ~ObjectPoolTest() override { Engine::Templates::Unregister("ObjectPoolTest/Car"); }

  // Sizes and prefab must be set before the first Step or GetNext, because either one may trigger
  // the first allocation.
  ObjectPool* MakePool(int initialSize = 24, int reallocationSize = 24) {
    ObjectPool* pool = SceneObject::Create("pool")->AddComponent<ObjectPool>();
    pool->prefab = Engine::Templates::Load("ObjectPoolTest/Car");
    pool->initialSize = initialSize;
    pool->reallocationSize = reallocationSize;
    return pool;
  }
};

TEST_F(ObjectPoolTest, AllocatesWhenStartedAndHandsOutFreeCopiesInRotation) {
  ObjectPool* pool = MakePool(3, 2);
  Step();
  EXPECT_EQ(pool->poolSize(), 3);
  SceneObject* first = pool->GetNext();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf());  // the caller activates it
  first->SetActive(true);
  Marker* second = pool->GetNext<Marker>();
  ASSERT_NE(second, nullptr);
  // The slots go out in the order 0, 1, 2. The second copy was never activated, so the next search
  // wraps round, passes over active slot 0 and returns slot 1 again, leaving the index at 2.
  SceneObject* third = pool->GetNext();
  EXPECT_NE(third, first);
  EXPECT_NE(third, &second->sceneObject());
  // The search goes on after the last copy handed out and passes over active ones.
  EXPECT_EQ(pool->GetNext(), &second->sceneObject());
  EXPECT_EQ(pool->index(), 2);

  pool->ResetAll();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool->index(), 0);
  EXPECT_EQ(pool->GetNext(), first);
}

TEST_F(ObjectPoolTest, WhenEveryCopyIsInUseItGrowsAndGivesTheFirstNewSlot) {
  ObjectPool* pool = MakePool();
  // Without the activation each copy would stay free and the pool would never have to grow.
  for (int i = 0; i < 24; ++i) pool->GetNext()->SetActive(true);
  EXPECT_EQ(pool->poolSize(), 24);
  SceneObject* next = pool->GetNext();
  EXPECT_EQ(pool->poolSize(), 48);
  ASSERT_TRUE(pool->slots());
  // The old slots are 0 to 23, so the first slot of the new block is 24.
  EXPECT_EQ(next, (*pool->slots())[24].Get());
}

struct SizeCase {
  const char* name;
  int initialSize;
  int reallocationSize;
  bool warned;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

// ObjectPoolTest already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ObjectPoolSizeTest : public ObjectPoolTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ObjectPoolSizeTest, EditorSizesThatWouldHangStillGiveCopies) {
  const SizeCase& c = GetParam();
  ObjectPool* pool = MakePool(c.initialSize, c.reallocationSize);
  std::set<SceneObject*> seen;
  // Each copy is activated before the next call, so a pool that starts with one slot has to grow
  // within these four rounds.
  for (int i = 0; i < 4; ++i) {
    SceneObject* next = pool->GetNext();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(seen.insert(next).second);
    next->SetActive(true);
  }
  // One warning covers the pool even when both sizes are out of range.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "ObjectPool 'pool'"), c.warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ObjectPoolSizeTest,
                         ::testing::Values(SizeCase{"EmptyAtFirst", 0, 24, false},
                                           SizeCase{"NegativeInitialSize", -5, 24, true},
                                           SizeCase{"ZeroReallocation", 1, 0, true}, SizeCase{"BothZero", 0, 0, true},
                                           SizeCase{"BothNegative", -1, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPoolTest, ATemplateThatIsGoneGivesNullInsteadOfSearchingForEver) {
  ObjectPool* pool = MakePool(2, 2);
  pool->prefab = nullptr;
  // Both forms of GetNext give up with null and log one error each, hence the count of 2.
  EXPECT_EQ(pool->GetNext(), nullptr);
  EXPECT_EQ(pool->GetNext<Marker>(), nullptr);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "the template gives no copies"), 2u);
}

TEST_F(ObjectPoolTest, ADestroyedCopyLeavesItsSlotEmpty) {
  ObjectPool* pool = MakePool(2, 1);
  SceneObject* first = pool->GetNext();
  // Slot 0 keeps its place but loses its object. Slot 1 is then the last usable one, and once it
  // is active the next request grows the pool by 1, from 2 to 3.
  Engine::Destroy(first);
  Step();
  SceneObject* next = pool->GetNext();
  ASSERT_NE(next, nullptr);
  next->SetActive(true);
  EXPECT_EQ(pool->poolSize(), 2);
  EXPECT_NE(pool->GetNext(), nullptr);  // grows: slot 0 never counts again
  EXPECT_EQ(pool->poolSize(), 3);
}

}  // namespace
