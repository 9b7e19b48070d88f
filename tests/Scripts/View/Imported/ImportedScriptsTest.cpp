/*
 * Tests three small components: a mapping from a requirement to a force, a switch that keeps
 * objects for one platform, and a register of level-of-detail components. The mapping is a plain
 * value and needs no engine. The other two run on scene objects, and the platform they see is
 * global state that the fixture puts back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/Application.h"
#include "Scripts/View/Imported/AutomaticLODManager.h"
#include "Scripts/View/Imported/MinMaxValueBasedOnRequirement.h"
#include "Scripts/View/Imported/PlatformObjectEnabler.h"
#include "Support/EngineFixture.h"

using namespace Game;

namespace {

TEST(MinMaxValueBasedOnRequirementTest, ForceFollowsTheRequirementsPlaceShapedAndClamped) {
  MinMaxValueBasedOnRequirement v{{10.0f, 30.0f}, {2.0f, 6.0f}, nullptr};
  struct Case {
    float requirement;
    float percent;
    float force;
  };
  // The place of the requirement between 2 and 6 is clamped to 0..1 and then spread over 10 to 30.
  // Requirement 3 gives (3 - 2) / 4 = 0.25 and a force of 10 + 0.25 * 20 = 15.
  const Case straight[] = {
      {0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 10.0f}, {3.0f, 0.25f, 15.0f}, {6.0f, 1.0f, 30.0f}, {9.0f, 1.0f, 30.0f}};
  for (const Case& c : straight) {
    EXPECT_FLOAT_EQ(v.GetPercent(c.requirement), c.percent) << c.requirement;
    EXPECT_FLOAT_EQ(v.GetForce(c.requirement), c.force) << c.requirement;
  }
  // A curve that overshoots is held to the range.
  v.m_Curve = [](float p) { return p * 3.0f; };
  // The curve triples 0.25 to 0.75, which gives 25. For requirement 5 it turns 0.75 into 2.25, and
  // the force stops at 30.
  EXPECT_FLOAT_EQ(v.GetForce(3.0f), 25.0f);
  EXPECT_FLOAT_EQ(v.GetForce(5.0f), 30.0f);
  EXPECT_FLOAT_EQ(v.GetMaxForce(), 30.0f);
  EXPECT_FLOAT_EQ(v.GetMaxRequirement(), 6.0f);

  // An empty requirement range is a step, never a division by zero.
  const MinMaxValueBasedOnRequirement step{{1.0f, 2.0f}, {4.0f, 4.0f}, nullptr};
  // Below 4 the result is the smallest force, and from 4 on the largest. Dividing at 4 would be 0
  // / 0, which is not a number.
  EXPECT_FLOAT_EQ(step.GetForce(3.0f), 1.0f);
  EXPECT_FLOAT_EQ(step.GetForce(4.0f), 2.0f);
  EXPECT_FALSE(std::isnan(step.GetPercent(4.0f)));
}

class ImportedScriptsTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override {
    Engine::Application::SetPlatform(_platform);
    Engine::Application::SetIsEditor(_editor);
  }

 private:
  // Read while the fixture is constructed, before a test body can change the platform, so TearDown
  // restores the values found at the start.
  Engine::RuntimePlatform _platform = Engine::Application::platform();
  bool _editor = Engine::Application::isEditor();
};

TEST_F(ImportedScriptsTest, OnlyThePlatformsOwnObjectsStayActive) {
  struct Case {
    Engine::RuntimePlatform platform;
    bool editor;
    bool ios;
    bool android;
  };
  const Case cases[] = {{Engine::RuntimePlatform::Android, false, false, true},
                        {Engine::RuntimePlatform::IPhonePlayer, false, true, false},
                        {Engine::RuntimePlatform::LinuxEditor, true, false, false},
                        {Engine::RuntimePlatform::LinuxPlayer, false, false, false}};
  for (const Case& c : cases) {
    Engine::Application::SetPlatform(c.platform);
    Engine::Application::SetIsEditor(c.editor);
    Engine::SceneObject* ios = Engine::SceneObject::Create("ios");
    Engine::SceneObject* android = Engine::SceneObject::Create("android");
    // One object starts active and the other inactive, so the Android case needs the enabler to
    // switch in both directions.
    android->SetActive(false);
    Engine::SceneObject* o = Engine::SceneObject::Create("enabler");
    o->SetActive(false);
    auto* enabler = o->AddComponent<PlatformObjectEnabler>();
    // The null entries must be skipped without stopping the walk, so they stand after a real
    // object in one list and before it in the other.
    enabler->iOSObjects = {ios, nullptr};
    enabler->androidObjects = {nullptr, android};
    // The enabler acts on activation, so its lists are filled first and the results are read
    // without running a frame.
    o->SetActive(true);
    EXPECT_EQ(ios->activeSelf(), c.ios) << static_cast<int>(c.platform);
    EXPECT_EQ(android->activeSelf(), c.android) << static_cast<int>(c.platform);
  }
}

TEST_F(ImportedScriptsTest, TheLevelOfDetailRegisterListsEachComponentOnce) {
  auto* manager = Engine::SceneObject::Create("lods")->AddComponent<AutomaticLODManager>();
  EXPECT_EQ(AutomaticLODManager::Instance(), manager);
  auto* lod = Engine::SceneObject::Create("tree")->AddComponent<AutomaticLOD>();
  manager->RegisterLOD(lod);
  // Neither a repeated component nor a null adds an entry, so three calls leave a list of one.
  manager->RegisterLOD(lod);
  manager->RegisterLOD(nullptr);
  ASSERT_EQ(manager->lodList.size(), 1u);
  EXPECT_EQ(manager->lodList[0].Get(), lod);
}

}  // namespace
