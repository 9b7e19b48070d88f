/*
 * Checks templates: factories registered by name, run to build a prototype, and run again for each
 * copy. The fixture registers a two-object template, and a counting component records which
 * callbacks reach the prototype and which reach its copies. The tests load the prototype,
 * instantiate it in several ways and read the counters, and they also cover missing templates,
 * throwing factories and copying a single component.
 */
#include <gtest/gtest.h>

#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

// Counts its callbacks and notes the speed it saw in Awake, which tells whether Awake ran before
// or after the factory had set the field. The -1 start value marks an Awake that has not run.
class Counter : public Behaviour {
  ENGINE_COMPONENT("Test.Counter")
 public:
  int awakes = 0;
  int updates = 0;
  int speed = 0;  // set by the factory, seen by Awake
  int speedAtAwake = -1;
  void Awake() override {
    ++awakes;
    speedAtAwake = speed;
  }
  void Update() override { ++updates; }
};

class TemplatesTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    Templates::Register("Test/Bot", [] {
      SceneObject* root = SceneObject::Create("Bot");
      root->SetLayer(8);
      auto* c = root->AddComponent<Counter>();
      // Set after AddComponent, so a copy can see 7 in Awake if that call is held back until the
      // factory is done.
      c->speed = 7;
      SceneObject* eye = SceneObject::Create("Eye");
      eye->transform().SetParent(&root->transform(), false);
      eye->transform().SetLocalPosition({0, 1, 0});
      eye->AddComponent<Counter>();
      return root;
    });
  }
  void TearDown() override { Templates::Unregister("Test/Bot"); }
};

TEST_F(TemplatesTest, PrototypeGetsNoCallbacksAndCopiesWakeWithFactoryValues) {
  SceneObject* proto = Templates::Load("Test/Bot");
  ASSERT_NE(proto, nullptr);
  EXPECT_TRUE(proto->isPrototype());
  EXPECT_EQ(proto->layer(), 8);
  // A second load returns the same prototype instead of building another.
  EXPECT_EQ(Templates::Load("Test/Bot"), proto);
  EXPECT_EQ(proto->GetComponent<Counter>()->awakes, 0);

  SceneObject* copy = Instantiate(proto);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isPrototype());
  EXPECT_EQ(copy->name(), "Bot");
  EXPECT_EQ(copy->GetComponent<Counter>()->awakes, 1);
  EXPECT_EQ(copy->GetComponent<Counter>()->speedAtAwake, 7);
  Step(3);
  EXPECT_EQ(proto->GetComponent<Counter>()->updates, 0);
  EXPECT_EQ(copy->GetComponent<Counter>()->updates, 3);
  // The two found are the copy's root and its eye; the prototype's own two counters are left out
  // of searches.
  EXPECT_EQ(Scene::FindObjectsOfType<Counter>().size(), 2u);
  EXPECT_EQ(Scene::Find("Bot"), copy);
}

TEST_F(TemplatesTest, CopyOfDeactivatedPrototypeStartsInactive) {
  SceneObject* proto = Templates::Load("Test/Bot");
  proto->SetActive(false);
  SceneObject* copy = Instantiate(proto);
  EXPECT_FALSE(copy->activeSelf());
  // Awake waits for the first activation, so an inactive copy has not woken yet.
  EXPECT_EQ(copy->GetComponent<Counter>()->awakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Counter>()->awakes, 1);
  // A copy of a copy runs the same factory.
  SceneObject* again = Instantiate(copy);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform().childCount(), 1);
}

TEST_F(TemplatesTest, InstantiateUnderParentAndAtPoseAndByComponent) {
  SceneObject* proto = Templates::Load("Test/Bot");
  SceneObject* holder = SceneObject::Create("holder");
  holder->transform().SetPosition({10, 0, 0});
  SceneObject* child = Instantiate(proto, &holder->transform());
  EXPECT_EQ(child->transform().parent(), &holder->transform());
  // The template root has a zero local position, so the copy lands exactly on its parent.
  EXPECT_EQ(child->transform().position(), Vector3(10, 0, 0));
  SceneObject* placed = Instantiate(proto, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 3));
  // The eye sits one unit above the root, and a turn about y leaves that offset alone: (1,2,3) +
  // (0,1,0) = (1,3,3).
  EXPECT_EQ(placed->transform().GetChild(0)->position(), Vector3(1, 3, 3));

  Counter* eyeCounter = proto->transform().GetChild(0)->GetComponent<Counter>();
  // Instantiating a component copies the object that holds it and returns the matching component
  // of the copy.
  Counter* copied = Instantiate(eyeCounter);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->name(), "Eye");
  EXPECT_FALSE(copied->sceneObject().isPrototype());
}

TEST_F(TemplatesTest, MissingOrFailingTemplatesGiveNothing) {
  EXPECT_EQ(Templates::Load("Test/None"), nullptr);
  EXPECT_EQ(Instantiate(SceneObject::Create("plain")), nullptr);
  EXPECT_EQ(log().Count(LogType::Error), 1u);
  // The return type is spelled out because a body that just throws would be deduced as returning
  // void.
  Templates::Register("Test/Broken", []() -> SceneObject* {
    SceneObject::Create("half");
    throw std::runtime_error("factory failed");
  });
  EXPECT_EQ(Templates::Load("Test/Broken"), nullptr);
  EXPECT_EQ(log().Count(LogType::Exception), 1u);
  // TearDown removes just the Bot template, so this one is removed here.
  Templates::Unregister("Test/Broken");
}

TEST_F(TemplatesTest, CopyComponentCopiesOwnFieldsOnly) {
  SceneObject* a = SceneObject::Create("a");
  auto* src = a->AddComponent<Counter>();
  src->speed = 42;
  SceneObject* b = SceneObject::Create("b");
  auto* dst = b->CopyComponent(*src);
  EXPECT_EQ(dst->speed, 42);
  EXPECT_EQ(&dst->sceneObject(), b);
  // The field values are copied, but the new component keeps its own owner and instance id.
  EXPECT_NE(dst->GetInstanceID(), src->GetInstanceID());
}

}  // namespace
