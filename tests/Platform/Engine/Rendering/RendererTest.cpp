/*
 * Checks what renderers report about their extent and how they hold materials and per-renderer
 * overrides. Bounds are worked out from the mesh, sprite or line points and then carried through
 * the transform. Materials start out shared and become an own instance on first access through
 * material() or materials(), which then takes the shared one's place in that renderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Rendering/LineRenderer.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class RendererTest : public TestSupport::EngineTest {};

// Compares by component with a tolerance, since rotated and scaled boxes carry float rounding.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(RendererTest, BoundsFollowTheTransformAndWhatIsDrawn) {
  SceneObject* crate = SceneObject::Create("crate");
  crate->transform().SetPosition({10, 0, 0});
  crate->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  crate->transform().SetLocalScale({2, 2, 2});
  auto* renderer = crate->AddComponent<MeshRenderer>();
  // With no mesh filter yet there is nothing to measure, so the box is empty.
  EXPECT_EQ(renderer->localBounds(), Bounds());
  crate->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>("Crate", Bounds({1, 1, 0}, {2, 2, 4})));
  Bounds world = renderer->bounds();
  // Scaling by 2 turns the mesh centre (1, 1, 0) into (2, 2, 0), the quarter turn about y into (0,
  // 2, -2), and the position adds 10 to x. The size (4, 4, 8) swaps x and z.
  ExpectNear(world.center, {10, 2, -2});
  ExpectNear(world.size(), {8, 4, 4});
  // A set local box wins over the mesh's.
  renderer->SetLocalBounds(Bounds({0, 0, 0}, {1, 1, 1}));
  ExpectNear(renderer->bounds().size(), {2, 2, 2});

  auto* sprite = SceneObject::Create("icon")->AddComponent<SpriteRenderer>();
  sprite->SetSprite(std::make_shared<Sprite>("Coin", Rect(0, 0, 200, 100), Vector2{0, 0}, 100.0f));
  EXPECT_EQ(sprite->sprite()->pivot(), Vector2(0, 0));
  // 200 by 100 pixels at 100 per unit are 2 by 1 units; with the pivot in the lower left corner
  // the centre lies at half of that.
  ExpectNear(sprite->bounds().center, {1, 0.5f, 0});
  ExpectNear(sprite->bounds().size(), {2, 1, 0});

  auto* line = SceneObject::Create("trail")->AddComponent<LineRenderer>();
  line->transform().SetPosition({100, 0, 0});
  line->SetPositions({{0, 0, 0}, {4, 2, 0}, {-1, 1, 3}});
  // The points span (-1, 0, 0) to (4, 2, 3). They count as world positions by default, so the
  // object's x of 100 only matters once world space is switched off.
  ExpectNear(line->bounds().center, {1.5f, 1, 1.5f});
  line->SetUseWorldSpace(false);
  ExpectNear(line->bounds().center, {101.5f, 1, 1.5f});
  // Three points end at index 2. The write and the read at index 3 each log an error, and the read
  // gives zero.
  line->SetPosition(3, {1, 1, 1});
  EXPECT_EQ(line->GetPosition(3), Vector3::zero());
  EXPECT_EQ(log().CountContaining(LogType::Error, "out of bounds"), 2u);
}

TEST_F(RendererTest, InstanceMaterialsAreOwnCopiesAndSharedOnesStayShared) {
  auto shared = std::make_shared<Material>("Body");
  shared->SetColor(Color::red());
  auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  std::shared_ptr<Material> own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Body (Instance)");
  EXPECT_EQ(own->color(), Color::red());
  own->SetColor(Color::blue());
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(b->sharedMaterial(), shared);

  // A copy shares the materials as they are and makes its own instance on first use.
  auto* copy = SceneObject::Create("copy")->CopyComponent(*a);
  EXPECT_EQ(copy->sharedMaterial(), own);
  // own is already an instance, but it belongs to a; the copied renderer must not change it for
  // both.
  EXPECT_NE(copy->material(), own);
  EXPECT_EQ(a->material(), own);

  // Handing a renderer a shared material again makes a new copy on the next use.
  a->SetSharedMaterials({shared, shared});
  auto copies = a->materials();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], copies[1]);
  EXPECT_NE(copies[0], shared);
  EXPECT_EQ(copies[1]->name(), "Body (Instance)");
}

TEST_F(RendererTest, PropertyBlocksOverrideColoursAndFloatsPerRenderer) {
  auto* renderer = SceneObject::Create("r")->AddComponent<SpriteRenderer>();
  EXPECT_FALSE(renderer->HasPropertyBlock());
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color::green());
  block.SetFloat(Shader::PropertyToID("_Glow"), 0.5f);
  // Written by ID and then by name, the same entry keeps the last value.
  block.SetFloat("_Glow", 0.75f);
  renderer->SetPropertyBlock(block);
  EXPECT_TRUE(renderer->HasPropertyBlock());

  MaterialPropertyBlock read;
  renderer->GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor(Shader::PropertyToID("_Color")), Color::green());
  EXPECT_EQ(read.GetFloat("_Glow"), 0.75f);
  EXPECT_FALSE(read.HasColor("_Tint"));
  EXPECT_EQ(read.GetColor("_Tint"), Color::clear());

  // Setting an empty block is how the override is removed.
  renderer->SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(renderer->HasPropertyBlock());
}

}  // namespace
