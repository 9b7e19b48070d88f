/*
 * Checks the two things a road diorama does: turning its renderers grey, at once or one by one,
 * and swaying about the vertical axis. Results are read from the renderers and the transform, not
 * from the display's own list, so a test may empty that list while the routine runs. Time moves
 * only through Step, which lets the timings be checked exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Time.h"
#include "Scripts/View/Controller/Map/DioramaRoad3DDisplay.h"
#include "Support/EngineFixture.h"

using namespace Game;
using Engine::Material;
using Engine::Vector3;

namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

class DioramaRoad3DDisplayTest : public TestSupport::EngineTest {
 protected:
  // A diorama of `count` renderers (the first with two material slots) at rest at (-31.5, -10, 0).
  DioramaRoad3DDisplay* Diorama(int count) {
    Engine::SceneObject* root = Engine::SceneObject::Create("diorama");
    // Kept inactive while it is built, so the grey material and the renderer list are complete
    // before the display is first enabled.
    root->SetActive(false);
    root->transform().SetLocalEulerAngles({-31.5f, -10, 0});
    auto* display = root->AddComponent<DioramaRoad3DDisplay>();
    display->m_GreyMat = _grey;
    for (int i = 0; i < count; ++i) {
      Engine::SceneObject* part = Engine::SceneObject::Create("part");
      part->transform().SetParent(&root->transform(), false);
      auto* renderer = part->AddComponent<Engine::MeshRenderer>();
      Materials own{std::make_shared<Material>("own")};
      if (i == 0) own.push_back(std::make_shared<Material>("trim"));
      renderer->SetSharedMaterials(own);
      // The renderer and its entry get the same material objects, so the entry holds what
      // ungreying has to give back.
      display->m_RendererInfos.push_back({renderer, own});
      _renderers.push_back(renderer);
    }
    root->SetActive(true);
    return display;
  }
  // Which renderers show only the grey material.
  std::vector<bool> Greyed() const {
    std::vector<bool> out;
    for (const Engine::Renderer* r : _renderers) {
      // A renderer without materials counts as not grey; otherwise the loop below would pass it
      // without a check.
      bool grey = !r->sharedMaterials().empty();
      for (const auto& m : r->sharedMaterials()) grey = grey && m == _grey;
      out.push_back(grey);
    }
    return out;
  }

  // The yaw in (-180, 180].
  static float Yaw(const Engine::Transform& t) { return Engine::Mathf::DeltaAngle(0.0f, t.localEulerAngles().y); }

  std::shared_ptr<Material> _grey = std::make_shared<Material>("grey");
  std::vector<Engine::Renderer*> _renderers;
};

TEST_F(DioramaRoad3DDisplayTest, GreyingOutStepByStepTakesOneEntryEvery50MillisecondsThenCompletesOnce) {
  DioramaRoad3DDisplay* display = Diorama(3);
  int completed = 0;
  // The first entry turns grey within the call itself. The others follow at 50 and 100 ms, and
  // completion comes at 150 ms, after the last pause.
  display->SetGreyedOut(true, true, [&] { ++completed; });
  EXPECT_EQ(Greyed(), (std::vector<bool>{true, false, false}));
  // The routine works on a copy: emptying the list does not stop it.
  display->m_RendererInfos.clear();
  Step(5, 0.01f);
  EXPECT_EQ(Greyed(), (std::vector<bool>{true, true, false}));
  Step(5, 0.01f);
  EXPECT_EQ(Greyed(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(completed, 0) << "after the last entry's pause";
  Step(5, 0.01f);
  EXPECT_EQ(completed, 1);
  Step(20, 0.01f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(_renderers[0]->sharedMaterials().size(), 2u) << "one grey slot per slot";
}

TEST_F(DioramaRoad3DDisplayTest, WithoutAnimationOrEntriesEverythingHappensAtOnce) {
  struct Case {
    int renderers;
    bool animate;
  };
  for (const Case& c : {Case{0, true}, Case{0, false}, Case{3, false}}) {
    // The fixture's list grows with each diorama, so the previous one's renderers must go before
    // Greyed is compared with this case's count.
    _renderers.clear();
    DioramaRoad3DDisplay* display = Diorama(c.renderers);
    int completed = 0;
    display->SetGreyedOut(true, c.animate, [&] { ++completed; });
    EXPECT_EQ(completed, 1) << c.renderers << (c.animate ? " animated" : "");
    EXPECT_EQ(Greyed(), std::vector<bool>(static_cast<std::size_t>(c.renderers), true));
  }
}

TEST_F(DioramaRoad3DDisplayTest, UngreyingGivesBackTheSavedMaterialsSlotBySlot) {
  DioramaRoad3DDisplay* display = Diorama(2);
  const Materials saved = display->m_RendererInfos[0].m_SharedMaterials;
  display->SetGreyedOut(true, false, nullptr);
  display->SetGreyedOut(false, false, nullptr);
  // Shared pointers compare by address, so this asks for the very same materials, not equal
  // copies.
  EXPECT_EQ(_renderers[0]->sharedMaterials(), saved);
  EXPECT_EQ(Greyed(), (std::vector<bool>{false, false}));

  // No infos, or a renderer that is gone: nothing happens.
  display->SetRendererGreyStatus(true, nullptr);
  DioramaRoad3DDisplay::RendererInfos gone{nullptr, saved};
  display->SetRendererGreyStatus(true, &gone);
  EXPECT_EQ(Greyed(), (std::vector<bool>{false, false}));
}

TEST_F(DioramaRoad3DDisplayTest, TheSwayRunsOnRealTimeAndRestartsWhenEnabledAgain) {
  DioramaRoad3DDisplay* display = Diorama(1);
  Engine::Transform& t = display->transform();
  // Read before the first Step, so this is the yaw of -10 the diorama was built with.
  const float restYaw = Yaw(t);
  Engine::Time::SetTimeScale(0.0f);
  // 150 steps of 1/60 s make 2.5 s. The sway from -10 to 10 takes 5 s, so it is at 0 here, at 10
  // after the next batch and back at 0 after the third.
  Step(150, 1.0f / 60.0f);
  EXPECT_NEAR(Yaw(t), 0.0f, 0.5f) << "half way after 2.5 s at time scale 0";
  Step(150, 1.0f / 60.0f);
  EXPECT_NEAR(Yaw(t), 10.0f, 0.5f);
  Step(150, 1.0f / 60.0f);
  EXPECT_NEAR(Yaw(t), 0.0f, 0.5f) << "and back";

  display->SetEnabled(false);
  const Vector3 paused = t.localEulerAngles();
  Step(60, 1.0f / 60.0f);
  EXPECT_EQ(t.localEulerAngles(), paused);
  display->SetEnabled(true);
  // A frame of no length lets the new sway set its starting pose without moving on from it.
  Step(1, 0.0f);
  EXPECT_NEAR(Yaw(t), restYaw, 0.5f) << "from the start again";
  EXPECT_TRUE(display->rotateSequence().IsActive());
}

}  // namespace
