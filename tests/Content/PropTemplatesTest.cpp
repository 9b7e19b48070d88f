/*
 * Checks the prop templates against the table of kinds that describes them. The fixture registers
 * the templates, and the first test then loads one per kind by its path and compares layer,
 * components, collider and renderer with that kind's requirement and size. It also gathers the
 * requirements in a set, which is judged once the loop is over. The second test finds the kind
 * with the greatest volume and instantiates one template twice to compare the materials of the
 * copies.
 */
#include <gtest/gtest.h>

#include <set>

#include "Content/Props/PropTemplates.h"
#include "ContentFixture.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"

using Game::FallingObject;

namespace {

class PropTemplatesTest : public TestSupport::ContentTest {
 protected:
  PropTemplatesTest() { Content::PropTemplates::Register(); }
};

TEST_F(PropTemplatesTest, EveryRequirementHasATemplateBuiltToTheSameRule) {
  // A set, because several kinds may share a requirement; what matters is which values occur, not
  // how often.
  std::set<int> requirements;
  for (const Content::PropKind& kind : Content::PropTemplates::Kinds()) {
    SCOPED_TRACE(std::string(kind.name));
    Engine::SceneObject* prop = Engine::Templates::Load(Content::PropTemplates::Path(kind.name));
    ASSERT_NE(prop, nullptr);
    requirements.insert(kind.requirement);
    EXPECT_EQ(prop->layer(), Game::Layers::ON_GROUND);

    // One FallingObject and one disposal variant, both on the root.
    auto* fallingObject = prop->GetComponent<FallingObject>();
    ASSERT_NE(fallingObject, nullptr);
    EXPECT_EQ(fallingObject->GetLevel(true), kind.requirement);
    EXPECT_EQ(fallingObject->GetLevel(false), kind.requirement);
    // Two are expected because the lookup by base type also counts the FallingObject itself. The
    // next checks then make sure that behaviour() points at the other one.
    EXPECT_EQ(prop->GetComponents<Game::FallingObjectBehaviour>().size(), 2u);
    EXPECT_NE(fallingObject->behaviour(), nullptr);
    EXPECT_NE(fallingObject->behaviour(), fallingObject);

    // The collider on the FallingObject's own object, and a renderer of the same box.
    auto* box = prop->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(prop->GetComponentsInChildren<Engine::Collider>(true).size(), 1u);
    EXPECT_EQ(box->size(), kind.size);
    // A box 3 high needs its centre at 1.5 so that its bottom face lies at 0.
    EXPECT_FLOAT_EQ(box->center().y, kind.size.y / 2) << "standing at y = 0";
    auto* renderer = prop->GetComponent<Engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->localBounds(), Engine::Bounds(box->center(), box->size()));
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);

    // A vortel of the prop's level (size 2 x level) can take its whole footprint in.
    EXPECT_LT(Engine::Vector2(kind.size.x, kind.size.z).magnitude(), 2.0f * static_cast<float>(kind.requirement));
  }
  // Twenty distinct integers with a minimum of 1 and a maximum of 20 leave no gap, so these three
  // checks together prove that levels 1 to 20 are all covered.
  EXPECT_EQ(requirements.size(), 20u);
  EXPECT_EQ(*requirements.begin(), 1);
  EXPECT_EQ(*requirements.rbegin(), 20);
}

TEST_F(PropTemplatesTest, TheTowerIsTheLargestAndCopiesShareTheirKindsMaterial) {
  const Content::PropKind* largest = nullptr;
  auto volume = [](const Content::PropKind& k) { return k.size.x * k.size.y * k.size.z; };
  // The pointer is read after the loop, so it relies on Kinds() referring to storage that outlives
  // the iteration. The strict comparison keeps the first of equally large kinds.
  for (const Content::PropKind& kind : Content::PropTemplates::Kinds())
    if (!largest || volume(kind) > volume(*largest)) largest = &kind;
  EXPECT_EQ(largest->name, "Tower");

  Engine::SceneObject* prototype = Engine::Templates::Load("Props/Car");
  Engine::SceneObject* a = Engine::Instantiate(prototype);
  Engine::SceneObject* b = Engine::Instantiate(prototype);
  EXPECT_EQ(a->name(), "Car");
  EXPECT_EQ(a->GetComponent<Engine::Renderer>()->sharedMaterial(),
            b->GetComponent<Engine::Renderer>()->sharedMaterial())
      << "the camera's see-through swap keys by material";
}

}  // namespace
