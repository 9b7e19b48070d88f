/*
 * Checks the transform hierarchy: world values derived through parents, child order and path
 * search, movement helpers, and the layer range of scene objects. Most tests build a few objects,
 * change local or parent values and read the results straight back, with no frames run between.
 */
#include <gtest/gtest.h>

#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class TransformTest : public TestSupport::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  Transform& parent = SceneObject::Create("p")->transform();
  Transform& child = SceneObject::Create("c")->transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Quaternion::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  child.SetParent(&parent, false);
  child.SetLocalPosition({1, 0, 0});
  // The local (1,0,0) is scaled to (2,0,0), turned by the 90 degree yaw to (0,0,-2), then moved by
  // the parent's (10,0,0).
  ExpectNear(child.position(), {10, 0, -2});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
  // Keeping the world pose while re-parenting.
  child.SetParent(nullptr, true);
  ExpectNear(child.position(), {10, 0, -2});
  // To keep its world size once detached, the child takes over the parent's scale as its own.
  ExpectNear(child.localScale(), {2, 2, 2});
  child.SetParent(&parent, true);
  ExpectNear(child.localPosition(), {1, 0, 0});
}

TEST_F(TransformTest, HierarchyOrderAndSearch) {
  Transform& root = SceneObject::Create("root")->transform();
  Transform& a = SceneObject::Create("a")->transform();
  Transform& b = SceneObject::Create("b")->transform();
  Transform& deep = SceneObject::Create("deep")->transform();
  a.SetParent(&root);
  b.SetParent(&root);
  deep.SetParent(&b);
  EXPECT_EQ(root.childCount(), 2);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  b.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &b);
  b.SetAsLastSibling();
  EXPECT_EQ(root.GetChild(1), &b);
  b.SetAsFirstSibling();
  EXPECT_EQ(root.Find("b/deep"), &deep);
  // Find follows a path from direct children and does not search deeper levels for a bare name.
  EXPECT_EQ(root.Find("deep"), nullptr);
  EXPECT_TRUE(deep.IsChildOf(root));
  EXPECT_EQ(&deep.root(), &root);
  // A parent cannot become its own descendant's child.
  root.SetParent(&deep);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(log().Count(LogType::Error), 1u);
}

TEST_F(TransformTest, RotateTranslateAndLookAt) {
  Transform& t = SceneObject::Create("t")->transform();
  t.Rotate({0, 90, 0});
  // Translate works in the object's own space by default, so after the yaw its forward step goes
  // along +x.
  t.Translate({0, 0, 1});
  ExpectNear(t.position(), {1, 0, 0});
  t.Translate({0, 0, 1}, Space::World);
  ExpectNear(t.position(), {1, 0, 1});
  t.LookAt(Vector3{1, 0, 5});
  ExpectNear(t.forward(), {0, 0, 1});
  t.RotateAround({0, 0, 1}, Vector3::up(), 90);
  // The offset from the pivot is (1,0,0); the quarter turn makes it (0,0,-1), and adding the pivot
  // (0,0,1) gives the origin.
  ExpectNear(t.position(), {0, 0, 0});
  auto version = t.version();
  t.SetLocalScale({1, 1, 1});
  // The scale was already one, so the version rises on a write that changes nothing.
  EXPECT_GT(t.version(), version);
}

TEST_F(TransformTest, LayersAreRangeChecked) {
  SceneObject* o = SceneObject::Create("o");
  o->SetLayer(31);
  EXPECT_EQ(o->layer(), 31);
  // Layers run from 0 to 31; a value outside is refused with an error and the old layer stays.
  o->SetLayer(32);
  EXPECT_EQ(o->layer(), 31);
  o->SetLayer(-1);
  EXPECT_EQ(log().Count(LogType::Error), 2u);
}

}  // namespace
