/*
 * Covers layer masks, interface lookup from a collider, and setting a rigidbody's position and
 * rotation one axis at a time. The fixture names layers 8 and 9, and the mask tests build their
 * masks from those names and from raw numbers, then turn them back into names, numbers and text.
 * The unknown-name test also reads the fixture's log, where each such lookup leaves a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Extensions/ColliderExtension.h"
#include "UtilityFramework/Extensions/LayerMaskExtension.h"
#include "UtilityFramework/Extensions/LayerMaskHelper.h"
#include "UtilityFramework/Extensions/PhysicsBodyExtension.h"

using namespace Engine;

namespace {

// Not derived from the engine's component base, so it can be found on an object only through a
// component that also implements it, as Prop does.
class Edible {
 public:
  virtual ~Edible() = default;
};

class Prop : public Behaviour, public Edible {
  ENGINE_COMPONENT("Test.Prop")
};

class PhysicsExtensionsTest : public TestSupport::EngineTest {
 protected:
  PhysicsExtensionsTest() {
    LayerMask::SetLayerName(8, "Player");
    LayerMask::SetLayerName(9, "Swallowed");
  }
};

TEST_F(PhysicsExtensionsTest, MasksFromNamesAndNumbers) {
  EXPECT_EQ(LayerMaskHelper::NamesToMask({"Player", "Swallowed"}), (1 << 8) | (1 << 9));
  EXPECT_EQ(LayerMaskHelper::Create(std::vector<std::string>{"Default", "Water"}), (1 << 0) | (1 << 4));
  // Bits 0 and 31 give 0x80000001, which is negative as an int. Whether 32 is dropped or wraps to
  // bit 0 makes no difference here, since 0 is in the list already.
  EXPECT_EQ(LayerMaskHelper::LayerNumbersToMask({0, 31, 32}), static_cast<int>(0x80000001u));
  EXPECT_EQ(LayerMaskHelper::Create(std::vector<int>{8}), 1 << 8);
  // A name that names no layer adds nothing: it never stands for layer 31.
  EXPECT_EQ(LayerMaskHelper::NamesToMask({"Nowhere"}), 0);
  EXPECT_EQ(LayerMaskHelper::NamesToMask({"Player", "Nowhere", ""}), 1 << 8);
  EXPECT_EQ(log().CountContaining(LogType::Warning, "Nowhere"), 2u);
}

TEST_F(PhysicsExtensionsTest, MaskArithmeticAndNames) {
  const LayerMask top = LayerMaskHelper::LayerNumbersToMask({31});
  EXPECT_TRUE(LayerMaskExtension::Contains(top, 31));
  EXPECT_FALSE(LayerMaskExtension::Contains(top, 0));
  EXPECT_TRUE(LayerMaskExtension::Contains(LayerMask(1), 32)) << "layer 32 tests bit 0";
  // Only the low five bits of the layer number count. In -1 they are all set, which makes 31.
  EXPECT_TRUE(LayerMaskExtension::Contains(top, -1));
  EXPECT_EQ(LayerMaskExtension::Inverse(top), 0x7fffffff);
  EXPECT_EQ(LayerMaskExtension::Inverse(LayerMask(0)), -1);

  // Bits 0, 8 and 9 give 1 + 256 + 512 = 769. Names and numbers come back in layer order, not in
  // the order they were added.
  LayerMask mask = LayerMaskExtension::AddToMask(LayerMask(1), {"Swallowed", "Player"});
  EXPECT_EQ(LayerMaskExtension::MaskToNames(mask), (std::vector<std::string>{"Default", "Player", "Swallowed"}));
  EXPECT_EQ(LayerMaskExtension::MaskToNumbers(mask), (std::vector<int>{0, 8, 9}));
  // The unknown name has no bit to clear, so only bit 0 goes and 768 is left.
  mask = LayerMaskExtension::RemoveFromMask(mask, {"Default", "Nowhere"});
  EXPECT_EQ(LayerMaskExtension::MaskToString(mask), "Player, Swallowed");
  EXPECT_EQ(LayerMaskExtension::MaskToString(mask, "|"), "Player|Swallowed");
  // Unnamed layers are left out of the names, not of the numbers.
  EXPECT_TRUE(LayerMaskExtension::MaskToNames(top).empty());
  EXPECT_EQ(LayerMaskExtension::MaskToNumbers(top), std::vector<int>{31});
  LayerMask::SetLayerName(31, "Top");
  EXPECT_EQ(LayerMaskExtension::MaskToNames(top), std::vector<std::string>{"Top"});
  EXPECT_EQ(LayerMaskExtension::MaskToString(LayerMask(0)), "");
}

TEST_F(PhysicsExtensionsTest, ColliderInterfaceTestLooksAtItsObject) {
  SceneObject* prop = SceneObject::Create("Prop");
  auto* box = prop->AddComponent<BoxCollider>();
  EXPECT_FALSE(ColliderExtension::HasInterface<Edible>(*box));
  // The collider itself does not change; the answer turns true because of another component on the
  // same object.
  prop->AddComponent<Prop>();
  EXPECT_TRUE(ColliderExtension::HasInterface<Edible>(*box));
}

TEST_F(PhysicsExtensionsTest, BodyPositionAndRotationPerAxis) {
  SceneObject* o = SceneObject::Create("Body");
  o->AddComponent<BoxCollider>();
  auto* body = o->AddComponent<Rigidbody>();
  body->SetPosition({1.0f, 2.0f, 3.0f});
  PhysicsBodyExtension::SetPosX(*body, 5.0f);
  PhysicsBodyExtension::SetPosY(*body, 6.0f);
  PhysicsBodyExtension::SetPosZ(*body, 7.0f);
  EXPECT_EQ(body->position(), Vector3(5.0f, 6.0f, 7.0f));

  body->SetRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f));
  // The other two angles have to survive: y goes from 20 to 90 while x stays 10 and z stays 30.
  PhysicsBodyExtension::SetRotationY(*body, 90.0f);
  EXPECT_EQ(body->rotation(), Quaternion::Euler(10.0f, 90.0f, 30.0f));
  PhysicsBodyExtension::SetRotationX(*body, -20.0f);
  PhysicsBodyExtension::SetRotationZ(*body, 0.0f);
  EXPECT_EQ(body->rotation(), Quaternion::Euler(-20.0f, 90.0f, 0.0f));
}

}  // namespace
