/*
 * Tests a pool that hands out copies of a template and parks released ones, inactive, under a
 * separate transform. Get takes from the parked objects first and makes a new copy only when none
 * is left. The fixture registers a small template and gives the pool its parking place before any
 * test calls Get.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Templates.h"
#include "Shared/Service/Schedule/SceneObjectPool.h"
#include "Support/EngineFixture.h"

using namespace Engine;
using Shared::Service::Schedule::SceneObjectPool;

namespace {

class Marker : public Behaviour {
  ENGINE_COMPONENT("Test.PoolMarker")
};

class SceneObjectPoolTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The object's name, "Item", is what the warning about a double release is searched for.
    Templates::Register("Test/PoolItem", [] {
      SceneObject* o = SceneObject::Create("Item");
      o->AddComponent<Marker>();
      return o;
    });
    SceneObject* host = SceneObject::Create("pool");
    parking = SceneObject::Create("parking");
    pool = host->AddComponent<SceneObjectPool>();
    pool->SetTemplate(Templates::Load("Test/PoolItem"));
    pool->SetMyTransform(&parking->transform());
  }
  void TearDown() override { Templates::Unregister("Test/PoolItem"); }

  SceneObject* parking = nullptr;
  SceneObjectPool* pool = nullptr;
};

TEST_F(SceneObjectPoolTest, HandsOutTheLongestParkedObjectStillInactiveThenNewCopies) {
  SceneObject* a = pool->Get();
  SceneObject* b = pool->Get();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a, b);
  EXPECT_TRUE(a->activeSelf());
  pool->Release(a);
  pool->Release(b);
  EXPECT_EQ(a->transform().parent(), &parking->transform());
  EXPECT_FALSE(a->activeSelf());
  // First in, first out: a was released before b, so it comes back first.
  EXPECT_EQ(pool->Get(), a);
  // A reused object comes back inactive and its taker must activate it, whereas a new copy is
  // active already.
  EXPECT_FALSE(a->activeSelf());
  // The typed Get takes the next object, here b, and returns its component.
  EXPECT_EQ(pool->Get<Marker>(), b->GetComponent<Marker>());
  SceneObject* fresh = pool->Get();
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
}

TEST_F(SceneObjectPoolTest, ASecondReleaseOfAParkedObjectIsIgnoredAndLogged) {
  SceneObject* a = pool->Get();
  pool->Release(a);
  pool->Release(a);
  EXPECT_EQ(pool->Count(), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "Item is already in the pool"), 1u);
  EXPECT_EQ(pool->Get(), a);
  // If the second release had queued the object again, this call would return it to a second
  // owner.
  EXPECT_NE(pool->Get(), a) << "handed out twice";
}

TEST_F(SceneObjectPoolTest, AParkedObjectDestroyedElsewhereIsPassedOver) {
  SceneObject* a = pool->Get();
  SceneObject* b = pool->Get();
  pool->Release(a);
  pool->Release(b);
  Destroy(a);
  // The destruction takes effect with the frame, so the pool meets a dead entry only after this
  // step.
  Step();
  EXPECT_EQ(pool->Get(), b);
}

}  // namespace
