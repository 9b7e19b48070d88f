/*
 * Checks how a map hands out spawn points, drops heavy objects on weak devices, measures its
 * bounds and sorts its props by level. A player draw records the index it took, and later bot
 * draws avoid that index, so tests draw the player first. The helpers encode a point's index and
 * group in its position, which lets a test read back what was drawn. Random draws are seeded to
 * keep the runs repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Rendering/Debug.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Map/Map.h"
#include "Support/EngineFixture.h"

using namespace Game;
using Engine::Vector3;

namespace {

class MapTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override { Engine::Templates::Unregister("Test/Map"); }

  // A map with spawn groups of the given sizes; point i of a group stands at x = i (bot groups
  // at z = 10 + group).
  static Map* SpawnMap(const std::vector<int>& playerGroups, const std::vector<int>& botGroups) {
    Engine::SceneObject* root = Engine::SceneObject::Create("map");
    // The map stays inactive until its groups are attached, so it does not wake half built.
    root->SetActive(false);
    auto* map = root->AddComponent<Map>();
    auto group = [&](int size, float z) {
      Engine::SceneObject* o = Engine::SceneObject::Create("group");
      o->transform().SetParent(&root->transform(), false);
      auto* spawn = o->AddComponent<MapSpawnPoint>();
      for (int i = 0; i < size; ++i) {
        Engine::SceneObject* point = Engine::SceneObject::Create("point");
        point->transform().SetParent(&o->transform(), false);
        point->transform().SetLocalPosition({static_cast<float>(i), 0, z});
        spawn->points.emplace_back(&point->transform());
      }
      return spawn;
    };
    for (int size : playerGroups) map->playerSpawnPoints.emplace_back(group(size, 0.0f));
    for (std::size_t g = 0; g < botGroups.size(); ++g)
      map->botSpawnPoints.emplace_back(group(botGroups[g], 10.0f + static_cast<float>(g)));
    root->SetActive(true);
    return map;
  }
  // Works because SpawnMap places point i at x = i.
  static int IndexOf(const Engine::Transform* point) { return static_cast<int>(point->localPosition().x); }

  // The bounds are centred on the object, so each side lies half the size away from its position.
  static Engine::MeshRenderer* Box(Engine::Transform& parent, const char* name, Vector3 position, Vector3 size) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->transform().SetParent(&parent, false);
    o->transform().SetLocalPosition(position);
    auto* renderer = o->AddComponent<Engine::MeshRenderer>();
    renderer->SetLocalBounds(Engine::Bounds({}, size));
    return renderer;
  }
};

// Notes whether its object ever woke, which a check of the active flag alone could not show: an
// object could wake and be switched off afterwards.
class WakeProbe : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.WakeProbe")
 public:
  bool awoke = false;
  void Awake() override { awoke = true; }
};

TEST_F(MapTest, ABotGroupOfOnePointAlwaysYieldsItEvenAtThePlayersIndex) {
  Engine::Random::InitState(7);
  Map* map = SpawnMap({1}, {1});
  EXPECT_EQ(map->lastPlayerSpawnIndex(), -1);
  ASSERT_NE(map->GetRandomPlayerSpawnPoint(), nullptr);
  EXPECT_EQ(map->lastPlayerSpawnIndex(), 0);
  Engine::Transform* only = map->botSpawnPoints[0]->points[0].Get();
  // The player took index 0, which is also the bot group's only index. With no other point to
  // give, the rule of avoiding it yields.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(map->GetRandomBotSpawnPoint(), only);
}

TEST_F(MapTest, BotsNeverTakeThePlayersIndexButMayShareAPoint) {
  Engine::Random::InitState(11);
  Map* map = SpawnMap({3}, {3});
  std::set<int> playerIndices;
  bool shared = false;
  for (int round = 0; round < 100; ++round) {
    Engine::Transform* player = map->GetRandomPlayerSpawnPoint();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(IndexOf(player), map->lastPlayerSpawnIndex());
    playerIndices.insert(map->lastPlayerSpawnIndex());
    std::set<Engine::Transform*> taken;
    // The player's index leaves two of the three points for six bots, so some have to share in
    // every round.
    for (int bot = 0; bot < 6; ++bot) {
      Engine::Transform* point = map->GetRandomBotSpawnPoint();
      ASSERT_NE(point, nullptr);
      EXPECT_NE(IndexOf(point), map->lastPlayerSpawnIndex());
      shared = shared || !taken.insert(point).second;
    }
  }
  EXPECT_EQ(playerIndices.size(), 3u);
  EXPECT_TRUE(shared);
}

TEST_F(MapTest, TheRuleComparesIndicesAcrossGroupsAndEveryGroupIsDrawn) {
  Engine::Random::InitState(3);
  Map* map = SpawnMap({2, 2}, {2, 2});
  std::set<int> playerGroups;
  std::set<float> botGroups;
  for (int round = 0; round < 60; ++round) {
    // The player groups are attached to the map first, so their sibling indices are 0 and 1.
    playerGroups.insert(map->GetRandomPlayerSpawnPoint()->parent()->GetSiblingIndex());
    Engine::Transform* bot = map->GetRandomBotSpawnPoint();
    // Bot groups stand at z = 10 and 11, so z tells which group the point came from.
    botGroups.insert(bot->localPosition().z);
    // With two points per group there is one choice left: if the player took index 0, the bot gets
    // index 1, even though the groups differ.
    EXPECT_NE(IndexOf(bot), map->lastPlayerSpawnIndex()) << "the other index of whichever group";
  }
  EXPECT_EQ(playerGroups.size(), 2u);
  EXPECT_EQ(botGroups.size(), 2u);
}

TEST_F(MapTest, NoGroupOrAnEmptyGroupGivesNoPoint) {
  Map* none = SpawnMap({}, {});
  EXPECT_EQ(none->GetRandomPlayerSpawnPoint(), nullptr);
  EXPECT_EQ(none->GetRandomBotSpawnPoint(), nullptr);
  EXPECT_EQ(none->GetRandomSpawnPoints(none->botSpawnPoints), nullptr);
  Map* empty = SpawnMap({0}, {0});
  EXPECT_EQ(empty->GetRandomPlayerSpawnPoint(), nullptr);
  // A draw that finds no point leaves the recorded index at its starting value of -1.
  EXPECT_EQ(empty->lastPlayerSpawnIndex(), -1);
  EXPECT_EQ(empty->GetRandomBotSpawnPoint(), nullptr);
}

TEST_F(MapTest, OnALowEndDeviceTheHeavyObjectsAreInactiveFromTheMapsFirstFrame) {
  Engine::Templates::Register("Test/Map", [] {
    Engine::SceneObject* root = Engine::SceneObject::Create("map");
    auto* map = root->AddComponent<Map>();
    Box(root->transform(), "ground", {0, -0.5f, 0}, {10, 1, 10});
    Engine::MeshRenderer* skyline = Box(root->transform(), "skyline", {20, 5, 0}, {2, 10, 2});
    skyline->sceneObject().AddComponent<WakeProbe>();
    map->heavyObjects.emplace_back(&skyline->sceneObject());
    return root;
  });
  for (bool lowEnd : {true, false}) {
    Engine::Device::state().systemMemorySize = lowEnd ? 2048 : 8192;
    Engine::SceneObject* copy = Engine::Instantiate(Engine::Templates::Load("Test/Map"));
    Map* map = copy->GetComponent<Map>();
    Engine::SceneObject* skyline = map->heavyObjects[0].Get();
    // Read straight after the copy is made, with no Step between, so the switching off must happen
    // while the copy wakes.
    EXPECT_EQ(skyline->activeSelf(), !lowEnd);
    EXPECT_EQ(skyline->GetComponent<WakeProbe>()->awoke, !lowEnd) << "never woken on a weak device";
    // The bounds measure what stays active.
    EXPECT_EQ(map->bounds().max().x, lowEnd ? 5.0f : 21.0f);
    EXPECT_EQ(map->bounds().max().y, lowEnd ? 0.0f : 10.0f);
  }
}

TEST_F(MapTest, TheBoundsEncloseTheActiveRenderersAndAreZeroWithoutOne) {
  Engine::SceneObject* root = Engine::SceneObject::Create("map");
  root->SetActive(false);
  Box(root->transform(), "a", {-2, 0, 0}, {2, 2, 2});
  Engine::MeshRenderer* b = Box(root->transform(), "b", {3, 1, 4}, {2, 4, 2});
  Box(b->transform(), "nested", {0, 0, 6}, {1, 1, 1});
  // If this inactive box were measured, the largest x would be 100.5 instead of 4.
  Box(root->transform(), "hidden", {100, 0, 0}, {1, 1, 1})->sceneObject().SetActive(false);
  Map* map = root->AddComponent<Map>();
  root->SetActive(true);
  // The smallest corner comes from "a", with x = -2 - 1 = -3. The largest takes x = 4 and y = 3
  // from "b", and z = 4 + 6 + 0.5 = 10.5 from "nested", which shows that deeper children count.
  EXPECT_EQ(map->bounds().min(), Vector3(-3, -1, -1));
  EXPECT_EQ(map->bounds().max(), Vector3(4, 3, 10.5f));

  Engine::SceneObject* bare = Engine::SceneObject::Create("bare");
  // With no renderer below it there is nothing to enclose, so the bounds stay at their default.
  EXPECT_EQ(bare->AddComponent<Map>()->bounds(), Engine::Bounds());
}

TEST_F(MapTest, PropsAreCountedByLevelAndShownOneLevelAtATime) {
  Engine::SceneObject* root = Engine::SceneObject::Create("map");
  Map* map = root->AddComponent<Map>();
  std::vector<FallingObject*> props;
  for (int requirement : {1, 3, 3, 25}) {
    Engine::SceneObject* o = Engine::SceneObject::Create("prop");
    o->transform().SetParent(&root->transform(), false);
    props.push_back(o->AddComponent<FallingObject>());
    props.back()->SetSizeRequired(requirement);
  }
  // The level is the index, so 21 entries cover 0 to 20. The prop of 25 lands in the last one.
  std::vector<int> expected(21, 0);
  expected[1] = 1;
  expected[3] = 2;
  expected[20] = 1;
  EXPECT_EQ(map->SumSizeRequire(), expected) << "levels above 20 count at 20";

  map->ShowFallingObjectsByLevel(3);
  std::vector<bool> active;
  for (FallingObject* prop : props) active.push_back(prop->sceneObject().activeSelf());
  // Both props of level 3 are shown and those of 1 and 25 are switched off, so a level is matched
  // exactly and not as an upper limit.
  EXPECT_EQ(active, (std::vector<bool>{false, true, true, false}));
}

TEST_F(MapTest, TheEditorDrawsTheBoundsGreenAndEveryBotPointRed) {
  Map* map = SpawnMap({2}, {1, 2});
  // Shapes drawn earlier would be counted too, so the list starts empty.
  Engine::DebugDrawing::Clear();
  map->OnDrawGizmos();
  const std::vector<Engine::DebugShape>& shapes = Engine::DebugDrawing::shapes();
  // One cube for the bounds and 1 + 2 spheres for the bot points; the two player points add none.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[0].kind, Engine::DebugShapeKind::WireCube);
  EXPECT_EQ(shapes[0].color, Engine::Color::green());
  for (std::size_t i = 1; i < shapes.size(); ++i) {
    EXPECT_EQ(shapes[i].kind, Engine::DebugShapeKind::Sphere);
    EXPECT_EQ(shapes[i].color, Engine::Color::red());
    EXPECT_FLOAT_EQ(shapes[i].radius, 0.2f);
    EXPECT_GE(shapes[i].start.z, 10.0f) << "bot points only";
  }
}

}  // namespace
