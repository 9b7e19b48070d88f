/*
 * Runs Utility's object helpers against a live scene: creating, instantiating from a template,
 * destroying and copying components. Marker counts its Awake and OnDestroy calls and carries data,
 * so the tests can observe both lifecycle and copied values. The fixture registers a crate
 * template before each test and removes it afterwards, and ExpectPlacedUnder holds the placement
 * check shared by created and instantiated objects.
 */
#include <gtest/gtest.h>

#include "Support/EngineFixture.h"
#include "UtilityFramework/Utils/Utility.h"

using namespace Engine;

namespace {

class Marker : public Behaviour {
  ENGINE_COMPONENT("Test.UtilityMarker")
 public:
  int awakes = 0;
  int destroyed = 0;
  int value = 0;
  std::string label;
  void Awake() override { ++awakes; }
  void OnDestroy() override { ++destroyed; }
};

class Other : public Component {
  ENGINE_COMPONENT("Test.UtilityOther")
};

class UtilityObjectsTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The root's position and scale differ from the defaults so that a reset by Instantiate is
    // visible; value 3 shows that component data survives the copy.
    Templates::Register("Test/UtilityCrate", [] {
      SceneObject* root = SceneObject::Create("Crate");
      root->transform().SetLocalPosition({5, 5, 5});
      root->transform().SetLocalScale({2, 2, 2});
      root->AddComponent<Marker>()->value = 3;
      return root;
    });
  }
  void TearDown() override { Templates::Unregister("Test/UtilityCrate"); }
};

// Compares local values, so the parent's own transform does not matter. A null parent stands for
// an object at the scene root.
void ExpectPlacedUnder(const SceneObject& o, const Transform* parent) {
  EXPECT_EQ(o.transform().parent(), parent);
  EXPECT_EQ(o.transform().localPosition(), Vector3::zero());
  EXPECT_EQ(o.transform().localRotation(), Quaternion::identity());
  EXPECT_EQ(o.transform().localScale(), Vector3::one());
}

TEST_F(UtilityObjectsTest, CreateAndInstantiatePlaceAtTheParentsOrigin) {
  SceneObject* parent = SceneObject::Create("Parent");
  // The offset and scale expose a helper that keeps the world pose when attaching: the child would
  // then end up with a local scale of 1/3 instead of 1.
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({3, 3, 3});

  SceneObject* made = Utility::Create<Marker, Other>("Made", &parent->transform());
  EXPECT_EQ(made->name(), "Made");
  ASSERT_NE(made->GetComponent<Marker>(), nullptr);
  // Awake has already run, exactly once, when Create returns; no frame step is needed.
  EXPECT_EQ(made->GetComponent<Marker>()->awakes, 1);
  EXPECT_NE(made->GetComponent<Other>(), nullptr);
  ExpectPlacedUnder(*made, &parent->transform());
  ExpectPlacedUnder(*Utility::Create("Bare"), nullptr);

  SceneObject* proto = Templates::Load("Test/UtilityCrate");
  EXPECT_TRUE(Utility::IsTemplate(proto));
  SceneObject* copy = Utility::Instantiate(proto, &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(Utility::IsTemplate(copy));
  EXPECT_FALSE(Utility::IsTemplate(nullptr));
  EXPECT_EQ(copy->GetComponent<Marker>()->value, 3);
  ExpectPlacedUnder(*copy, &parent->transform());

  EXPECT_EQ(Utility::Instantiate(made, nullptr), nullptr);  // made by no template
  EXPECT_EQ(log().Count(LogType::Error), 1u);
}

TEST_F(UtilityObjectsTest, DestructionIsImmediate) {
  SceneObject* parent = Utility::Create<Marker>("Parent");
  // These pointers are read again after destruction, which relies on the engine keeping dead
  // objects in memory for that long.
  std::vector<Marker*> children;
  for (int i = 0; i < 3; ++i)
    children.push_back(Utility::Create<Marker>("Child", &parent->transform())->GetComponent<Marker>());
  Utility::Create<Marker>("Grandchild", &children[0]->transform());

  Utility::DestroyChildren(parent);
  // No Step comes between the call and these checks, so deferred destruction would fail them.
  for (Marker* c : children) {
    EXPECT_FALSE(c->IsAlive());
    EXPECT_EQ(c->destroyed, 1);
  }
  EXPECT_TRUE(parent->IsAlive());
  // Five markers existed; the one left is the parent's. The grandchild went together with its own
  // parent.
  EXPECT_EQ(Scene::FindObjectsOfType<Marker>().size(), 1u);

  Marker* own = parent->GetComponent<Marker>();
  Utility::Destroy(own);
  EXPECT_FALSE(own->IsAlive());
  EXPECT_TRUE(parent->IsAlive());
  Utility::Destroy(own);  // already gone: nothing happens
  Utility::Destroy(parent);
  EXPECT_FALSE(parent->IsAlive());
  // A dead object and a null pointer are both accepted and ignored.
  Utility::DestroyChildren(parent);
  Utility::DestroyChildren(nullptr);
  Step();
}

TEST_F(UtilityObjectsTest, CopyComponentReusesOrAddsTheDestinationsComponent) {
  SceneObject* source = Utility::Create<Marker>("Source");
  Marker* original = source->GetComponent<Marker>();
  original->value = 42;
  original->label = "copied";

  SceneObject* withOne = Utility::Create<Marker>("WithOne");
  Marker* existing = withOne->GetComponent<Marker>();
  // The same pointer comes back and the count stays at one: the data is overwritten in place,
  // while the component keeps its own owner.
  EXPECT_EQ(Utility::CopyComponent(original, withOne), existing);
  EXPECT_EQ(existing->value, 42);
  EXPECT_EQ(existing->label, "copied");
  EXPECT_EQ(existing->sceneObject().name(), "WithOne");
  EXPECT_EQ(withOne->GetComponents<Marker>().size(), 1u);

  SceneObject* empty = Utility::Create("Empty");
  Marker* added = Utility::CopyComponent(original, empty);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->sceneObject(), empty);
  EXPECT_EQ(added->value, 42);
  // The type must be spelled out because it cannot be deduced from nullptr.
  EXPECT_EQ(Utility::CopyComponent<Marker>(nullptr, empty), nullptr);
}

}  // namespace
