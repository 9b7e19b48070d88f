/*
 * Checks four camera helpers through real engine frames: the zoom that scales the follow offset
 * with the player's level, the collider that makes props in front of the player see-through, the
 * home diorama loader, and the screen-to-plane conversion. The match tests share a rig, a manager
 * and a lazily built map; SpawnPlayer puts a levelled vortel at the origin, and Step then lets the
 * components react. Several tests raise the level or game state events directly instead of going
 * through the managers. Singletons, templates and the shared config table outlive a single test,
 * so SetUp and TearDown reset or restore them. Loops over cases also clean up between rounds,
 * because the rig and the managers carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Rendering/FollowCamera.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Controller/Camera/CameraCollider.h"
#include "Scripts/View/Controller/Camera/CameraManager.h"
#include "Scripts/View/Controller/Camera/CameraPlane.h"
#include "Scripts/View/Controller/Camera/DioramaPopupCamera.h"
#include "Scripts/View/Controller/Map/Map.h"
#include "Scripts/View/Controller/Map/MapSpawnPoint.h"
#include "Scripts/View/Controller/Vortel/VortelFixture.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/VortelManager.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "UtilityFramework/Utils/RandomName.h"

namespace {

using Engine::Vector3;
using Game::ELevelState;
using Materials = std::vector<std::shared_ptr<Engine::Material>>;

// A match with the player's vortel alone on a map, the follow rig pointed at it.
class MatchCameraTest : public TestSupport::VortelTest {
 protected:
  static constexpr const char* kPlayerKey = "Test/Camera/Player";

  // The instances are reset before I() is called, so the cached manager pointer belongs to the
  // instance this test goes on to use.
  void SetUp() override {
    VortelTest::SetUp();
    Game::VortelManager::ResetInstance();
    Game::LevelManager::ResetInstance();
    Game::BoosterManager::ResetInstance();
    Game::CameraCollider::ResetTransparentCache();
    PowerupsSaveData::NewInstance();
    RandomName::Clear();
    // The template is a factory that builds the player's vortel when the manager asks for it
    // through playerAssetReference, so the key registered here and the one in the reference have
    // to match.
    Engine::Templates::Register(kPlayerKey, [] { return &MakeVortel(true).vortel->sceneObject(); });
    rig = Engine::SceneObject::Create("Rig")->AddComponent<Engine::FollowCamera>();
    rig->SetFollowOffset(kEditorOffset);
    manager = Game::VortelManager::I();
    manager->playerAssetReference = Engine::AssetReference(kPlayerKey);
    manager->followCamera = rig;
  }

  void TearDown() override {
    Game::CameraCollider::ResetTransparentCache();
    // Templates are registered by key outside the fixture, so the entry has to be removed here or
    // it would still be there for later tests.
    Engine::Templates::Unregister(kPlayerKey);
    VortelTest::TearDown();
  }

  // Puts the player's vortel at the origin; the bots, without a template, never come.
  Game::Vortel* SpawnPlayer(int level) {
    // Built on the first call and reused by later ones, so a test can spawn a player once per
    // case. The root stays inactive until playerSpawnPoints is filled, so the Map first becomes
    // active with its spawn point in place.
    if (!map) {
      Engine::SceneObject* root = Engine::SceneObject::Create("Map");
      root->SetActive(false);
      map = root->AddComponent<Game::Map>();
      auto* points = Child("Points", &root->transform())->AddComponent<Game::MapSpawnPoint>();
      points->points.emplace_back(&Child("Point", &points->transform())->transform());
      map->playerSpawnPoints = {points};
      root->SetActive(true);
    }
    manager->CleanAndInit(map, false);
    Game::Vortel* player = manager->GetMainVortel();
    // The level is set after the spawn, and a missing player is passed on as null. Callers
    // therefore assert on the result before they rely on it.
    if (player) player->SetLevel(level, false, 0.0f);
    return player;
  }

  static constexpr Vector3 kEditorOffset{0.0f, 2.0f, -3.0f};

  Engine::FollowCamera* rig = nullptr;
  Game::VortelManager* manager = nullptr;
  Game::Map* map = nullptr;
};

// ---- the match camera's zoom

TEST_F(MatchCameraTest, TheFollowOffsetSettlesAtTheEditorOffsetTimesTheLevelsScale) {
  struct Case {
    int level;
    float scale;
  };
  // The scale rises evenly from 1 at level 1 to 9 at level 20, as 1 + 8 x (level - 1) / 19. Level
  // 10 gives about 4.79, which turns the offset (0, 2, -3) into about (0, 9.58, -14.37).
  for (const Case& c : {Case{1, 1.0f}, Case{10, 1.0f + 8.0f * 9.0f / 19.0f}, Case{20, 9.0f}}) {
    SCOPED_TRACE(c.level);
    // The rig is shared by all cases and still holds the previous case's zoomed offset. It has to
    // be put back before a new CameraManager is added, so that each case scales the editor offset
    // and not an already scaled one.
    rig->SetFollowOffset(kEditorOffset);
    auto* zoom = rig->sceneObject().AddComponent<Game::CameraManager>();
    zoom->virtualCamera = rig;
    Step();
    ASSERT_NE(SpawnPlayer(c.level), nullptr);
    EXPECT_FLOAT_EQ(zoom->GetCameraRate(), c.scale);
    // At 60 frames a second each frame closes 5/60 of the remaining gap. After 240 frames
    // (11/12)^240 of it is left, under a billionth, so the tolerance of 1e-3 does not hide an
    // unfinished ease.
    Step(240);
    const Vector3 offset = rig->followOffset();
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_NEAR(offset.y, kEditorOffset.y * c.scale, 1e-3f);
    EXPECT_NEAR(offset.z, kEditorOffset.z * c.scale, 1e-3f);
    manager->ClearVortels();
    // The component goes before the next case adds its own, so that two zooms never drive the same
    // rig.
    Engine::Destroy(zoom);
    Step();
  }
}

TEST_F(MatchCameraTest, TheOffsetEasesByFiveTimesTheFrameTimeAndRestsWithoutAPlayer) {
  auto* zoom = rig->sceneObject().AddComponent<Game::CameraManager>();
  zoom->virtualCamera = rig;
  Step(3);
  EXPECT_EQ(rig->followOffset(), kEditorOffset) << "no player's vortel yet";
  ASSERT_NE(SpawnPlayer(20), nullptr);
  Step(1, 0.1f);
  // Half way from 1x to 9x in one frame of 0.1 s; a long frame jumps straight to the target.
  EXPECT_NEAR(rig->followOffset().y, kEditorOffset.y * 5.0f, 1e-4f);
  // 5 x 0.5 s is a factor of 2.5. Unclamped, it would carry y from 10 past the target of 18 to 30;
  // the expected value holds because the factor stops at 1.
  Step(1, 0.5f);
  EXPECT_NEAR(rig->followOffset().y, kEditorOffset.y * 9.0f, 1e-4f);
}

// ---- see-through props

class SeeThroughTest : public MatchCameraTest {
 protected:
  void SetUp() override {
    MatchCameraTest::SetUp();
    seeThrough = std::make_shared<Engine::Material>("SeeThrough");
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MainCamera");
    cameraObject->transform().SetPosition(kCameraAt);
    collider = cameraObject->AddComponent<Game::CameraCollider>();
    // A bit mask, not a layer index: bit 8 selects layer 8.
    collider->fallingObjectLayer = 1 << 8;
    collider->transparentMaterial = seeThrough;
  }

  // A prop with two materials on its root, one on an active child, one on an inactive child.
  struct Prop {
    // The own materials are kept beside the renderers to check restoring. Comparing the vectors
    // compares shared pointers, so a restore must bring back the same instances in the same order;
    // new materials with the same names would not pass.
    Game::FallingObject* prop;
    Engine::Renderer* root;
    Engine::Renderer* child;
    Engine::Renderer* hiddenChild;
    Materials rootOwn, childOwn, hiddenOwn;
  };
  Prop MakeSeeThroughCandidate(int requirement, int botRequirement, Vector3 at) {
    Prop p{};
    p.prop = MakeProp(requirement, botRequirement, at);
    auto material = [](const std::string& name) { return std::make_shared<Engine::Material>(name); };
    p.rootOwn = {material("Brick"), material("Glass")};
    p.childOwn = {material("Roof")};
    p.hiddenOwn = {material("Sign")};
    p.root = p.prop->sceneObject().AddComponent<Engine::MeshRenderer>();
    p.root->SetSharedMaterials(p.rootOwn);
    p.child = Child("Roof", &p.prop->transform())->AddComponent<Engine::MeshRenderer>();
    p.child->SetSharedMaterials(p.childOwn);
    Engine::SceneObject* hidden = Child("Sign", &p.prop->transform());
    p.hiddenChild = hidden->AddComponent<Engine::MeshRenderer>();
    p.hiddenChild->SetSharedMaterials(p.hiddenOwn);
    hidden->SetActive(false);
    return p;
  }

  void StartPlaying(int level) {
    // A failed ASSERT leaves this helper but not the calling test, and the state then stays short
    // of PLAYING. The player is spawned first, so play never starts without one.
    ASSERT_NE(SpawnPlayer(level), nullptr);
    Game::LevelManager::I()->SetLevelState(ELevelState::PLAYING);
  }

  bool SeeThrough(const Engine::Renderer* r) const {
    // Without this check a renderer with no materials would pass the loop below and count as
    // see-through.
    if (r->sharedMaterials().empty()) return false;
    for (const auto& m : r->sharedMaterials())
      if (m != seeThrough) return false;
    return true;
  }

  static constexpr Vector3 kCameraAt{0.0f, 30.0f, -30.0f};
  // Half way from the camera to the origin, where the player spawns, so a prop here sits right on
  // the line of sight.
  static constexpr Vector3 kBetween{0.0f, 15.0f, -15.0f};

  std::shared_ptr<Engine::Material> seeThrough;
  Game::CameraCollider* collider = nullptr;
};

TEST_F(SeeThroughTest, OnlyPropsThePlayerCannotYetSwallowTurnSeeThroughWithEveryActiveRenderer) {
  // The third case separates the two requirements: the prop needs level 3 from the player, who has
  // 4, and 10 from bots. It stays opaque, so the bots' figure must not enter the comparison.
  struct Case {
    const char* name;
    int requirement, botRequirement, playerLevel;
    bool seeThrough;
  };
  for (const Case& c :
       {Case{"equal to the player's level", 5, 5, 5, false}, Case{"one above the player's level", 5, 5, 4, true},
        Case{"only the bots' requirement is above", 3, 10, 4, false},
        Case{"far above, against a large radius", 20, 20, 19, true}}) {
    SCOPED_TRACE(c.name);
    Prop p = MakeSeeThroughCandidate(c.requirement, c.botRequirement, kBetween);
    StartPlaying(c.playerLevel);
    Step();
    EXPECT_EQ(SeeThrough(p.root), c.seeThrough);
    EXPECT_EQ(SeeThrough(p.child), c.seeThrough);
    EXPECT_EQ(p.root->sharedMaterials().size(), 2u) << "the see-through array keeps the material count";
    EXPECT_EQ(p.hiddenChild->sharedMaterials(), p.hiddenOwn) << "inactive children are left alone";
    if (!c.seeThrough) {
      EXPECT_EQ(p.root->sharedMaterials(), p.rootOwn);
    }
    // Play ends before the player and the prop are removed, so the next case starts with neither a
    // running match nor a leftover prop in the way.
    Game::LevelManager::I()->SetLevelState(ELevelState::EXIT);
    manager->ClearVortels();
    Discard({p.prop});
  }
}

TEST_F(SeeThroughTest, APropGetsItsOwnMaterialsBackInTheFirstFrameOutsideTheCapsule) {
  Prop p = MakeSeeThroughCandidate(10, 10, kBetween);
  StartPlaying(2);
  Step();
  ASSERT_TRUE(SeeThrough(p.root));
  Step(5);
  EXPECT_TRUE(SeeThrough(p.root)) << "stays see-through while in the way";
  p.prop->transform().SetPosition({100.0f, 0.5f, 0.0f});
  // The move has to reach the physics scene before the next frame's query, which could otherwise
  // still find the collider at its old place.
  Engine::Physics::SyncTransforms();
  Step();
  EXPECT_EQ(p.root->sharedMaterials(), p.rootOwn);
  EXPECT_EQ(p.child->sharedMaterials(), p.childOwn);
  EXPECT_TRUE(collider->TransparentRenderers().empty());
}

TEST_F(SeeThroughTest, EveryPropIsRestoredWhenAMatchBeginsRestartsOrIsLeft) {
  for (ELevelState state : {ELevelState::BEGIN, ELevelState::RESTART, ELevelState::EXIT}) {
    SCOPED_TRACE(static_cast<int>(state));
    Prop near = MakeSeeThroughCandidate(10, 10, kBetween);
    Prop far = MakeSeeThroughCandidate(10, 10, {0.0f, 25.0f, -25.0f});
    StartPlaying(2);
    Step();
    // Two props with two active renderers each, root and child; the inactive children are not
    // counted.
    ASSERT_EQ(collider->TransparentRenderers().size(), 4u);
    // Announced as the level manager does, while still playing, so no update undoes it first.
    Game::LevelManager::OnLevelStateChanged().Invoke(state);
    EXPECT_EQ(near.root->sharedMaterials(), near.rootOwn);
    EXPECT_EQ(near.child->sharedMaterials(), near.childOwn);
    EXPECT_EQ(far.root->sharedMaterials(), far.rootOwn);
    EXPECT_EQ(far.child->sharedMaterials(), far.childOwn);
    EXPECT_TRUE(collider->TransparentRenderers().empty());
    Game::LevelManager::I()->SetLevelState(ELevelState::EXIT);
    manager->ClearVortels();
    Discard({near.prop, far.prop});
  }
}

// The prop stands in the way and the player is too small for it, so the one condition not met is
// the PLAYING state.
TEST_F(SeeThroughTest, NothingChangesOutsideAMatch) {
  Prop p = MakeSeeThroughCandidate(10, 10, kBetween);
  ASSERT_NE(SpawnPlayer(2), nullptr);
  Step(3);
  EXPECT_EQ(p.root->sharedMaterials(), p.rootOwn) << "not playing";
}

TEST_F(SeeThroughTest, ARendererDestroyedWhileSeeThroughIsSkipped) {
  Prop gone = MakeSeeThroughCandidate(10, 10, kBetween);
  Prop kept = MakeSeeThroughCandidate(10, 10, {0.0f, 25.0f, -25.0f});
  StartPlaying(2);
  Step();
  ASSERT_TRUE(SeeThrough(gone.root));
  // The prop is destroyed while its renderers are still listed as see-through, so the following
  // frames have to cope with entries whose objects are gone.
  Engine::Destroy(&gone.prop->sceneObject());
  Step();
  // A prop made now may take the destroyed one's place in memory; it is a new renderer.
  Prop fresh = MakeSeeThroughCandidate(10, 10, {0.0f, 20.0f, -20.0f});
  Step();
  EXPECT_TRUE(SeeThrough(fresh.root));
  kept.prop->transform().SetPosition({100.0f, 0.5f, 0.0f});
  Engine::Physics::SyncTransforms();
  Step();
  EXPECT_EQ(kept.root->sharedMaterials(), kept.rootOwn);
  // The exact list shows that neither the destroyed renderers nor the restored ones linger, and
  // that a prop's root comes before its child.
  EXPECT_EQ(collider->TransparentRenderers(), (std::vector<Engine::Renderer*>{fresh.root, fresh.child}));
  Game::LevelManager::OnLevelStateChanged().Invoke(ELevelState::RESTART);
  EXPECT_EQ(fresh.root->sharedMaterials(), fresh.rootOwn);
}

TEST_F(SeeThroughTest, HitsBeyondFiftyAreIgnoredForTheFrame) {
  std::vector<Engine::Renderer*> renderers;
  for (int i = 0; i < 60; ++i) {
    // t runs from 0.2 to about 0.79, which spreads the props along the line of sight from (0, 6,
    // -6) to about (0, 23.7, -23.7). All 60 need level 20 against a player of level 1, so nothing
    // but the hit limit can leave some opaque.
    const float t = 0.2f + 0.6f * static_cast<float>(i) / 60.0f;
    Game::FallingObject* prop = MakeProp(20, 20, kCameraAt * t);
    auto* r = prop->sceneObject().AddComponent<Engine::MeshRenderer>();
    r->SetSharedMaterials({std::make_shared<Engine::Material>("Own")});
    renderers.push_back(r);
  }
  StartPlaying(1);
  Step();
  int seeThroughCount = 0;
  for (Engine::Renderer* r : renderers) seeThroughCount += SeeThrough(r) ? 1 : 0;
  // Just the number is checked, not which props were picked.
  EXPECT_EQ(seeThroughCount, 50);
}

// ---- the home diorama

class DioramaMarker final : public Engine::Behaviour {
  // Has no behaviour of its own; Instances() finds loaded dioramas by it.
  ENGINE_COMPONENT("Test.DioramaMarker")
};

class DioramaPopup final : public TestSupport::RecordingView<DioramaPopup> {
  ENGINE_COMPONENT("Test.DioramaPopup")
};

class DioramaTest : public TestSupport::ViewTest {
 protected:
  static constexpr const char* kFirst = "Test/Diorama/First";
  static constexpr const char* kSecond = "Test/Diorama/Second";

  void SetUp() override {
    ViewTest::SetUp();
    RegisterView<DioramaPopup>({.layer = EUILayer::Popup});
    Game::DioramaPopupCamera::ResetInstance();
    for (const char* key : {kFirst, kSecond}) {
      Engine::Templates::Register(key, [] {
        Engine::SceneObject* model = Engine::SceneObject::Create("Diorama");
        model->AddComponent<DioramaMarker>();
        return model;
      });
      // The delay keeps a load in flight for a while, so a test can make further calls during it.
      // Tests step at least three frames before they expect the model.
      Engine::Addressables::SetLatency(key, 2);
    }
    auto& table = Game::SheetConfigManager::E()->GetTargetScoreOfGameLevelA();
    // The table is a reference into the shared config and is overwritten in place below, so a copy
    // is kept for TearDown to put back.
    saved = table;
    // Levels 1 and 2 share a diorama; level 3 has its own.
    Engine::Json::Populate(R"({"_datas":[{"diorama":"Test/Diorama/First"},{"diorama":"Test/Diorama/First"},)"
                           R"({"diorama":"Test/Diorama/Second"}]})",
                           table);
    CommonSaveData::I()->SetLevel(1);
    Engine::SceneObject* holder = Engine::SceneObject::Create("DioramaCamera");
    parent = &Engine::SceneObject::Create("DioramaParent")->transform();
    parent->SetParent(&holder->transform(), false);
    diorama = holder->AddComponent<Game::DioramaPopupCamera>();
    diorama->_parent = parent;
  }

  void TearDown() override {
    Game::SheetConfigManager::E()->GetTargetScoreOfGameLevelA() = saved;
    for (const char* key : {kFirst, kSecond}) Engine::Templates::Unregister(key);
    ViewTest::TearDown();
  }

  // The argument includes inactive objects. A diorama loaded but still hidden must count too, or a
  // duplicate could go unnoticed.
  static std::size_t Instances() { return Engine::Scene::FindObjectsOfType<DioramaMarker>(true).size(); }
  static void Home() { Game::GameManager::OnGameStateChanged().Invoke(Game::EGameState::HOME); }

  Game::SheetTargetScoreOfGameLevelConfigA saved;
  Engine::Transform* parent = nullptr;
  Game::DioramaPopupCamera* diorama = nullptr;
};

TEST_F(DioramaTest, HomeShowsTheLoadedDioramaUnlessAPopupCoversItUntilItCloses) {
  for (bool popupOpen : {false, true}) {
    SCOPED_TRACE(popupOpen);
    if (popupOpen) {
      ASSERT_NE(UIManager::Push("UI/DioramaPopup"), nullptr);
    }
    ASSERT_EQ(UIManager::IsAnyPopupShowing(), popupOpen);
    Home();
    Step(3);
    Engine::SceneObject* model = diorama->currentDiorama();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(&model->transform().parent()->sceneObject(), &parent->sceneObject());
    EXPECT_EQ(model->activeSelf(), !popupOpen);
    if (!popupOpen) {
      // Releasing the model makes the popup case start with a load of its own instead of finding
      // the diorama from this round.
      diorama->ReleaseDiorama();
      Step();
      continue;
    }
    UIManager::Pop("UI/DioramaPopup");
    EXPECT_FALSE(model->activeSelf()) << "checked one frame after the view hides";
    Step();
    EXPECT_TRUE(model->activeSelf());
  }
}

TEST_F(DioramaTest, ALoadWhileOneIsInFlightIsDroppedWithItsCallback) {
  // The first load carries no request to show the model. The second load and the one from Home
  // arrive while it runs and are dropped, so three requests end in one hidden instance.
  diorama->LoadFirstDiorama();
  diorama->LoadFirstDiorama();
  Home();
  EXPECT_TRUE(diorama->isInstantiateDiorama());
  Step(4);
  EXPECT_EQ(Instances(), 1u);
  EXPECT_FALSE(diorama->isInstantiateDiorama());
  EXPECT_FALSE(diorama->currentDiorama()->activeSelf()) << "the home callback came during the load";
  Home();
  EXPECT_TRUE(diorama->currentDiorama()->activeSelf()) << "a loaded diorama is shown at once";
  EXPECT_EQ(Instances(), 1u);
}

TEST_F(DioramaTest, AWinKeepsTheDioramaWhenTheNextLevelSharesItsKeyAndSwapsItOtherwise) {
  diorama->LoadFirstDiorama();
  Step(3);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show; the
  // release is checked that way further down.
  Engine::Ref<Engine::SceneObject> first = diorama->currentDiorama();
  ASSERT_TRUE(first);
  // The collection count serves as a baseline: keeping the diorama must leave it unchanged, and a
  // swap must raise it by exactly one.
  const int collected = Engine::GC::collectCount();

  CommonSaveData::I()->SetLevel(2);
  diorama->TryLoadNewDiorama();
  Step(3);
  EXPECT_EQ(diorama->currentDiorama(), first.Get());
  EXPECT_EQ(Engine::GC::collectCount(), collected);

  CommonSaveData::I()->SetLevel(3);
  diorama->TryLoadNewDiorama();
  Step(3);
  EXPECT_FALSE(first) << "the old diorama is released";
  ASSERT_NE(diorama->currentDiorama(), nullptr);
  EXPECT_EQ(diorama->currentDioramaName(), kSecond);
  EXPECT_EQ(Instances(), 1u);
  EXPECT_EQ(Engine::GC::collectCount(), collected + 1);
}

// ---- the screen-to-plane helper

class CameraPlaneTest : public TestSupport::EngineTest {};

TEST_F(CameraPlaneTest, AScreenPointMeetsTheGroundPlaneOnlyAheadOfTheCamera) {
  struct Case {
    const char* name;
    float pitch;
    Vector3 expected;
  };
  // The plane lies at y = 1 and the camera at (3, 11, 4), so the centre ray looking down drops 10
  // units to (3, 1, 4). A miss returns zero, and the ground point is kept away from the origin so
  // that a hit cannot be mistaken for one.
  Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
  ground->transform().SetPosition({0.0f, 1.0f, 0.0f});
  for (const Case& c : {Case{"looking down", 90.0f, {3.0f, 1.0f, 4.0f}}, Case{"parallel", 0.0f, Vector3::zero()},
                        Case{"looking up: the plane is behind", -90.0f, Vector3::zero()}}) {
    SCOPED_TRACE(c.name);
    Engine::SceneObject* o = Engine::SceneObject::Create("Camera");
    o->transform().SetPosition({3.0f, 11.0f, 4.0f});
    o->transform().SetRotation(Engine::Quaternion::Euler({c.pitch, 0.0f, 0.0f}));
    auto* camera = o->AddComponent<Engine::Camera>();
    auto* plane = o->AddComponent<Game::CameraPlane>();
    // The helper already holds the camera when AddComponent returns, so the Camera is added to the
    // object first.
    ASSERT_EQ(plane->m_Camera.Get(), camera);
    plane->SetPlaneTransform(&ground->transform());
    const Vector3 hit = plane->ScreenPointToPlanePoint(camera->ViewportToScreenPoint({0.5f, 0.5f, 0.0f}));
    EXPECT_NEAR(hit.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(hit.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(hit.z, c.expected.z, 1e-3f);
  }
}

}  // namespace
