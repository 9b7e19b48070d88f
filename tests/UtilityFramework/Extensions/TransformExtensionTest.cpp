/*
 * Builds small object trees and checks the helpers that walk, search, clear, rotate and move them,
 * together with the scene object and component helpers. The trees mix active and inactive objects,
 * direct children and grandchildren, because the searches differ in how deep they go, whether they
 * skip inactive objects, whether they test the start object and whether case matters. Sibling
 * order is creation order, and many expected lists depend on it. Destruction takes effect at the
 * end of a frame, which Step brings about.
 */
#include "UtilityFramework/Extensions/TransformExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Extensions/ComponentExtension.h"
#include "UtilityFramework/Extensions/SceneObjectExtension.h"

using namespace Engine;

namespace {

// Separate from the engine's component base, so the interface test has to find it through Crate.
class Hittable {
 public:
  virtual ~Hittable() = default;
};

class Crate : public Behaviour, public Hittable {
  ENGINE_COMPONENT("Test.Crate")
 public:
  // Plain data that lets the copy test see whether values were transferred.
  int weight = 1;
};

class TransformExtensionTest : public TestSupport::EngineTest {
 protected:
  static SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetParent(&parent->transform(), false);
    return o;
  }
  static std::vector<std::string> Names(const std::vector<Transform*>& ts) {
    std::vector<std::string> out;
    for (Transform* t : ts) out.push_back(t->sceneObject().name());
    return out;
  }
  static std::vector<std::string> Names(const std::vector<SceneObject*>& os) {
    std::vector<std::string> out;
    for (SceneObject* o : os) out.push_back(o->name());
    return out;
  }
};

TEST_F(TransformExtensionTest, LayerChangesReachEveryLevel) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* child = Child(root, "Child");
  SceneObject* grandchild = Child(child, "Grandchild");
  SceneObject* sibling = Child(root, "Sibling");
  SceneObjectExtension::SetLayerRecursively(*root, 9);
  for (SceneObject* o : {root, child, grandchild, sibling}) EXPECT_EQ(o->layer(), 9) << o->name();
  // Despite the name, the object passed in changes too, followed by everything below it. Its
  // parent and sibling keep layer 9.
  TransformExtension::SetChildsLayer(child->transform(), 3);
  EXPECT_EQ(root->layer(), 9);
  EXPECT_EQ(child->layer(), 3);
  EXPECT_EQ(grandchild->layer(), 3);
  EXPECT_EQ(sibling->layer(), 9);

  std::vector<std::string> visited;
  // Parents come before their children, and one branch is finished before the next sibling starts.
  TransformExtension::ActionRecursively(root->transform(),
                                        [&](Transform& t) { visited.push_back(t.sceneObject().name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"Root", "Child", "Grandchild", "Sibling"}));
}

TEST_F(TransformExtensionTest, SetActiveChildsTouchesOnlyTheDirectChildren) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* child = Child(root, "Child");
  SceneObject* grandchild = Child(child, "Grandchild");
  // Switched off beforehand, so that a call reaching below the direct children would be seen when
  // the children are switched on again.
  grandchild->SetActive(false);
  SceneObjectExtension::SetActiveChilds(*root, false);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(child->activeSelf());
  EXPECT_FALSE(grandchild->activeSelf());
  SceneObjectExtension::SetActiveChilds(*root, true);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(grandchild->activeSelf());
  TransformExtension::SetActive(child->transform(), false);
  EXPECT_FALSE(child->activeSelf());
}

TEST_F(TransformExtensionTest, ClearDetachesAtOnceWhileDestroyAllChildrenWaitsForTheFrameEnd) {
  SceneObject* a = SceneObject::Create("A");
  // A Ref turns false once its object is destroyed, so it can still be asked after the frame, when
  // a plain pointer would dangle.
  std::vector<Ref<SceneObject>> aChildren;
  for (const char* name : {"1", "2", "3"}) aChildren.emplace_back(Child(a, name));
  SceneObject* b = SceneObject::Create("B");
  std::vector<Ref<SceneObject>> bChildren;
  for (const char* name : {"1", "2", "3"}) bChildren.emplace_back(Child(b, name));

  // Both calls leave the objects alive until the frame ends, but only Clear also detaches them
  // now. Code that refills a parent in the same frame would count old and new children together
  // after DestroyAllChildren.
  TransformExtension::Clear(a->transform());
  TransformExtension::DestroyAllChildren(b->transform());
  EXPECT_EQ(a->transform().childCount(), 0);
  EXPECT_EQ(b->transform().childCount(), 3);
  for (auto& c : aChildren) EXPECT_TRUE(c) << "destroyed only at the end of the frame";
  Step();
  EXPECT_EQ(b->transform().childCount(), 0);
  for (auto& c : aChildren) EXPECT_FALSE(c);
  for (auto& c : bChildren) EXPECT_FALSE(c);
}

TEST_F(TransformExtensionTest, NameSearches) {
  //  Root
  //  +- Target1
  //  |  +- Target2
  //  +- Box
  //  |  +- item_01
  //  |  +- item_02 (inactive)
  //  |  +- Item_03
  //  |  +- other
  //  +- Target3
  SceneObject* root = SceneObject::Create("Root Target");
  SceneObject* target1 = Child(root, "Target1");
  Child(target1, "Target2");
  SceneObject* box = Child(root, "Box");
  Child(box, "item_01");
  Child(box, "item_02")->SetActive(false);
  Child(box, "Item_03");
  Child(box, "other");
  Child(root, "Target3");
  const Transform& r = root->transform();

  // The first in depth-first order, not the deepest; the root's own name is not tested.
  EXPECT_EQ(TransformExtension::FindDeepestChild(r, "Target"), &target1->transform());
  EXPECT_EQ(TransformExtension::FindDeepestChild(r, "Nothing"), nullptr);
  // Target2 also contains the word but lies below a match, so it is not in the list.
  EXPECT_EQ(Names(TransformExtension::FindDeepChilds(r, "Target")), (std::vector<std::string>{"Target1", "Target3"}));
  EXPECT_EQ(Names(TransformExtension::FindSameDeepChilds(r, "Target")),
            (std::vector<std::string>{"Target1", "Target3"}));
  EXPECT_TRUE(TransformExtension::FindSameDeepChilds(r, "Nothing").empty());
  // The matches are siblings under Box. Item_03 is missing because this search is case-sensitive;
  // the inactive item_02 is included.
  EXPECT_EQ(Names(TransformExtension::FindSameDeepChilds(r, "item")),
            (std::vector<std::string>{"item_01", "item_02"}));

  // This search and the ones by start name ignore case, so "TEM_0" is found inside "item_01". A
  // start name must still match from the first letter, which is why "tem" finds nothing.
  EXPECT_EQ(TransformExtension::FindDeepChildWithContainName(r, "TEM_0")->sceneObject().name(), "item_01");
  EXPECT_EQ(TransformExtension::FindDeepChildWithStartName(r, "ITEM")->sceneObject().name(), "item_01");
  EXPECT_EQ(TransformExtension::FindDeepChildWithStartName(r, "tem"), nullptr);
  EXPECT_EQ(Names(TransformExtension::FindDeepChildsWithStartName(r, "ITEM")),
            (std::vector<std::string>{"item_01", "item_02", "Item_03"}));

  // The sibling test is case-sensitive, and the flag keeps only children whose own flag is set.
  EXPECT_TRUE(TransformExtension::FindChildsSameDeep(r, "ITEM", false).empty());
  EXPECT_EQ(Names(TransformExtension::FindChildsSameDeep(r, "item", false)),
            (std::vector<std::string>{"item_01", "item_02"}));
  // The inactive item_02 drops out, leaving one match.
  EXPECT_EQ(Names(TransformExtension::FindChildsSameDeep(r, "item", true)), std::vector<std::string>{"item_01"});
  EXPECT_TRUE(TransformExtension::FindChildsSameDeep(r, "zzz", false).empty());
}

TEST_F(TransformExtensionTest, ComponentAndTagSearches) {
  SceneObject* root = SceneObject::Create("Root");
  // The start object carries the tag as well, which shows below whether the tag searches include
  // it.
  root->SetTag("Prop");
  SceneObject* a = Child(root, "CrateA");
  a->SetTag("Prop");
  auto* crateA = a->AddComponent<Crate>();
  SceneObject* hidden = Child(root, "CrateHidden");
  hidden->SetTag("Prop");
  auto* crateHidden = hidden->AddComponent<Crate>();
  hidden->SetActive(false);
  // A grandchild with a Crate, there to show which searches stop at the direct children.
  SceneObject* b = Child(a, "CrateB");
  b->AddComponent<Crate>();
  Child(root, "Empty");
  const Transform& r = root->transform();

  EXPECT_EQ(TransformExtension::FindChild<Crate>(r, "Crate"), crateA);
  // Inactive objects are skipped unless the third argument asks for them, so the match by name
  // alone is not enough.
  EXPECT_EQ(TransformExtension::FindChild<Crate>(r, "Hidden"), nullptr);
  EXPECT_EQ(TransformExtension::FindChild<Crate>(r, "Hidden", true), crateHidden);
  // Direct children only: the Crate on CrateB is absent, while the one on the inactive child is
  // present.
  EXPECT_EQ(TransformExtension::GetComponentsInChildrenFD<Crate>(r), (std::vector<Crate*>{crateA, crateHidden}));

  // All three direct children count when inactive ones are included. Without them CrateHidden
  // falls out and two remain; CrateB is not counted either way.
  EXPECT_EQ(TransformExtension::GetChildCount(r, true), 3);
  EXPECT_EQ(TransformExtension::GetChildCount(r, false), 2);
  // Root and CrateA make two, since the start object counts too. Including inactive objects adds
  // CrateHidden for three.
  EXPECT_EQ(TransformExtension::GetChildCountWithTag(r, "Prop"), 2);
  EXPECT_EQ(TransformExtension::GetChildCountWithTag(r, "Prop", true), 3);
  EXPECT_EQ(Names(TransformExtension::FindSceneObjectsWithTag(r, "Prop", true)),
            (std::vector<std::string>{"Root", "CrateA", "CrateHidden"}));
  EXPECT_EQ(TransformExtension::FindSceneObjectWithTag(a->transform(), "Prop"), a);
  EXPECT_EQ(TransformExtension::FindSceneObjectWithTag(r, "Enemy"), nullptr);

  EXPECT_TRUE(SceneObjectExtension::HasInterface<Hittable>(*a));
  // The root has children with a Crate but none itself, so the lookup stays on the object it is
  // given.
  EXPECT_FALSE(SceneObjectExtension::HasInterface<Hittable>(*root));
}

TEST_F(TransformExtensionTest, TemplatesAndComponentCopies) {
  // Registered before the load below, which finds the template by this path.
  Templates::Register("Test/TransformExtension/CratePrefab", [] { return SceneObject::Create("CratePrefab"); });
  EXPECT_TRUE(SceneObjectExtension::IsTemplate(*Resources::LoadTemplate("Test/TransformExtension/CratePrefab")));
  SceneObject* live = SceneObject::Create("Live");
  EXPECT_FALSE(SceneObjectExtension::IsTemplate(*live));

  auto* source = live->AddComponent<Crate>();
  source->weight = 7;
  SceneObject* target = SceneObject::Create("Target");
  Crate* copy = ComponentExtension::CopyComponent(source, target);
  // Stops the test here on null, because the following lines dereference the copy.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->weight, 7);
  EXPECT_EQ(&copy->sceneObject(), target);
  // Changing the source again shows that the second call writes into the component it finds on the
  // target. The target still holds one Crate, not two.
  source->weight = 9;
  EXPECT_EQ(ComponentExtension::CopyComponent(source, target), copy) << "an existing one is reused";
  EXPECT_EQ(copy->weight, 9);
  EXPECT_EQ(target->GetComponents<Crate>().size(), 1u);
}

TEST_F(TransformExtensionTest, FacingIn2D) {
  // In these cases the result switches between two values: 90 when x is exactly 0, and 0 even when
  // x is as small as 0.0001.
  EXPECT_EQ(TransformExtension::GetForwardDiffPoint({0.0f, 1.0f}), 90.0f);
  EXPECT_EQ(TransformExtension::GetForwardDiffPoint({0.0001f, 1.0f}), 0.0f);
  EXPECT_EQ(TransformExtension::GetForwardDiffPoint({1.0f, 0.0f}), 0.0f);

  SceneObject* o = SceneObject::Create("Arrow");
  o->transform().SetPosition({1.0f, 1.0f, 5.0f});
  // From (1, 1) the point lies straight up, a direction of 90 degrees. If the arrow's own forward
  // is x, it turns by the full 90; if its forward is y, 90 - 90 = 0 and it stays. The last case
  // points left, which gives 180.
  TransformExtension::LookAt2D(o->transform(), {1.0f, 3.0f}, {1.0f, 0.0f});
  EXPECT_NEAR(o->transform().eulerAngles().z, 90.0f, 1e-3f);
  TransformExtension::LookAt2D(o->transform(), {1.0f, 3.0f}, {0.0f, 1.0f});
  EXPECT_NEAR(o->transform().eulerAngles().z, 0.0f, 1e-3f);
  TransformExtension::LookAt2D(o->transform(), {0.0f, 1.0f}, {1.0f, 0.0f});
  EXPECT_NEAR(o->transform().eulerAngles().z, 180.0f, 1e-3f);
  // The z of 5 is dropped.
  EXPECT_EQ(TransformExtension::position2D(o->transform()), Vector2(1.0f, 1.0f));
}

TEST_F(TransformExtensionTest, PerAxisSettersAndAdders) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
  SceneObject* o = Child(parent, "Child");
  Transform& t = o->transform();

  // The parent stands at x = 10 and is not rotated yet, so world x 12 is local x 2, and y and z
  // are the same in both spaces.
  TransformExtension::SetPosX(t, 12.0f);
  TransformExtension::AddPosY(t, 3.0f);
  TransformExtension::SetPosZ(t, -1.0f);
  EXPECT_EQ(t.position(), Vector3(12.0f, 3.0f, -1.0f));
  EXPECT_EQ(t.localPosition(), Vector3(2.0f, 3.0f, -1.0f));
  TransformExtension::AddLocalPosX(t, 1.0f);
  TransformExtension::SetLocalPosY(t, 0.0f);
  TransformExtension::AddLocalPosZ(t, 1.0f);
  EXPECT_EQ(t.localPosition(), Vector3(3.0f, 0.0f, 0.0f));

  // Turned only after the position checks, since a rotated parent would make the world and local
  // axes differ.
  parent->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  TransformExtension::SetLocalEulerAngleY(t, 10.0f);
  EXPECT_NEAR(t.eulerAngles().y, 100.0f, 1e-3f);
  // World y goes from 100 to 120, which is 30 relative to the parent's 90. Setting world y to 90
  // then cancels to a local 0.
  TransformExtension::AddEulerAngleY(t, 20.0f);
  EXPECT_NEAR(t.localEulerAngles().y, 30.0f, 1e-3f);
  TransformExtension::SetEulerAngleY(t, 90.0f);
  EXPECT_NEAR(t.localEulerAngles().y, 0.0f, 1e-3f);
  TransformExtension::AddLocalEulerAngleZ(t, 45.0f);
  EXPECT_NEAR(t.localEulerAngles().z, 45.0f, 1e-3f);

  // The scale begins at 1 on each axis, so the adders give 1 + 0.5 = 1.5 and 1 - 0.5 = 0.5, all
  // exact in binary.
  TransformExtension::SetLocalScaleX(t, 2.0f);
  TransformExtension::AddLocalScaleY(t, 0.5f);
  TransformExtension::AddLocalScaleZ(t, -0.5f);
  EXPECT_EQ(t.localScale(), Vector3(2.0f, 1.5f, 0.5f));
}

}  // namespace
