/*
 * Exercises the level and map helpers on small scene trees: suffix cutting in object paths,
 * pairing of two trees by path, copying falling-object values between nearby objects, shuffling,
 * collecting coins and gems, and grouping by size. The path cutters are pure string functions and
 * run without a fixture. The other tests build objects in the engine fixture, call one helper and
 * read the outcome back from the objects or from the lists the helper leaves behind. The random
 * generator is shared global state, so both shuffle tests seed it before drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Level/LevelCoinsController.h"
#include "Scripts/View/Controller/Level/LevelGemsController.h"
#include "Scripts/View/Tools/CopyMeshFiltersBetweenPrefabs.h"
#include "Scripts/View/Tools/FallingObjectSyncTool.h"
#include "Scripts/View/Tools/MapCreationUtility.h"
#include "Support/EngineFixture.h"

using namespace Game;
using Paths = CopyMeshFiltersBetweenPrefabs;

namespace {

// The three cutters differ only in which segment they touch, counted from the end of the path: the
// last, its parent or its grandparent. Only the text from that segment's last underscore goes, so
// A_1_2 becomes A_1. A path with too few segments comes back unchanged, and so does a segment that
// starts with its only underscore, such as _01, where a cut would leave an empty name.
TEST(PrefabPathTest, SuffixesAreCutAtTheirLastUnderscore) {
  struct Case {
    // A plain function pointer, so a cutter can join the table only while it is static and keeps
    // this exact signature.
    std::string (*cut)(std::string_view);
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {Paths::RemoveLastSuffix, "Tree_2", "Tree"},
      {Paths::RemoveLastSuffix, "Tree", "Tree"},
      {Paths::RemoveLastSuffix, "Farm_01/Tree_2", "Farm_01/Tree"},
      {Paths::RemoveParentSuffix, "Farm_01/Tree_2", "Farm/Tree_2"},
      {Paths::RemoveParentSuffix, "Map/Farm_01/Tree_2", "Map/Farm/Tree_2"},
      {Paths::RemoveParentSuffix, "Farm/Tree_2", "Farm/Tree_2"},
      {Paths::RemoveParentSuffix, "_01/Tree", "_01/Tree"},
      {Paths::RemoveParentSuffix, "Tree_2", "Tree_2"},
      {Paths::RemoveParentSuffix, "/Tree_2", "/Tree_2"},
      {Paths::RemoveGrandParentSuffix, "A_1/B/C", "A/B/C"},
      {Paths::RemoveGrandParentSuffix, "B/C", "B/C"},
      {Paths::RemoveGrandParentSuffix, "R/A_1_2/B/C", "R/A_1/B/C"},
      {Paths::RemoveGrandParentSuffix, "_1/B/C", "_1/B/C"},
  };
  // The input path is streamed into the message because several rows share one cutter and would
  // otherwise look alike on failure.
  for (const Case& c : cases) EXPECT_EQ(c.cut(c.in), c.out) << c.in;
}

class LevelToolsTest : public TestSupport::EngineTest {
 protected:
  // The sync tool is handed only parent transforms, so the parent link made here is what lets it
  // reach the object. Call order is also list order, which decides the winner when several objects
  // match.
  FallingObject* PropAt(Engine::Transform& parent, const std::string& name, Engine::Vector3 position) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->transform().SetParent(&parent);
    o->transform().SetPosition(position);
    return o->AddComponent<FallingObject>();
  }
};

// The input tree carries number suffixes and the output tree has none, so just the root matches by
// its exact path. Tree_2 and Shed_1 match after one cut of their own suffix.
TEST_F(LevelToolsTest, ThePairedOutputObjectIsFoundThroughTheSuffixFallbacks) {
  // Farm with Tree_x and Shed_x holding Roof_x.
  auto tree = [](const char* treeName, const char* shedName, const char* roofName) {
    Engine::SceneObject* farm = Engine::SceneObject::Create("Farm");
    Engine::SceneObject* t = Engine::SceneObject::Create(treeName);
    Engine::SceneObject* shed = Engine::SceneObject::Create(shedName);
    Engine::SceneObject* roof = Engine::SceneObject::Create(roofName);
    // The tree is attached before the shed, which is why GetChild(0) further down is the tree and
    // not the shed.
    t->transform().SetParent(&farm->transform());
    shed->transform().SetParent(&farm->transform());
    roof->transform().SetParent(&shed->transform());
    return farm;
  };
  auto* tool = Engine::SceneObject::Create("tool")->AddComponent<CopyMeshFiltersBetweenPrefabs>();
  // With neither root assigned the call returns an empty list and does not fail.
  EXPECT_TRUE(tool->CopyMeshFilters().empty()) << "no roots";
  tool->inputPrefabRoot = tree("Tree_2", "Shed_1", "Roof_2");
  tool->outputPrefabRoot = tree("Tree", "Shed", "Roof");
  // This renderer is the only mesh component the test adds to either tree. The pairs are reported
  // for the other objects as well, so the returned list tells which paths matched and not which
  // components were copied.
  tool->outputPrefabRoot->transform().GetChild(0)->sceneObject().AddComponent<Engine::MeshRenderer>();
  // The list is compared in order. The shed's entries come before the tree's although the tree was
  // attached first, so the order does not follow the order of the children.
  const auto pairs = tool->CopyMeshFilters();
  // Roof_2 needs both cuts: its own suffix, then its parent's.
  const std::vector<std::pair<std::string, std::string>> expected = {{"Farm", "Farm"},
                                                                     {"Farm/Shed_1", "Farm/Shed"},
                                                                     {"Farm/Shed_1/Roof_2", "Farm/Shed/Roof"},
                                                                     {"Farm/Tree_2", "Farm/Tree"}};
  EXPECT_EQ(pairs, expected);
}

// Car at x 0 has o1 at distance 0.5 and o2 at 0.2, and o1 receives the values because it is
// earlier in the list, not because it is nearer. Bus and Van both stand 0.5 away from o3, one on
// each side. Far has no output within reach and is left out of the synced list.
TEST_F(LevelToolsTest, SyncCopiesToTheFirstOutputWithinTheToleranceAndTheLastInputWins) {
  Engine::SceneObject* in = Engine::SceneObject::Create("in");
  Engine::SceneObject* out = Engine::SceneObject::Create("out");
  FallingObject* first = PropAt(in->transform(), "Car", {0, 0, 0});
  FallingObject* second = PropAt(in->transform(), "Bus", {10, 0, 0.5f});
  FallingObject* far = PropAt(in->transform(), "Far", {50, 0, 0});
  FallingObject* edge = PropAt(out->transform(), "o1", {0.5f, 0, 0});
  FallingObject* alsoNear = PropAt(out->transform(), "o2", {0.2f, 0, 0});
  FallingObject* shared = PropAt(out->transform(), "o3", {10, 0, 0});
  first->SetSizeRequired(7);
  first->SetPoints(40);
  first->SetObjectTags({"car"});
  first->SetDMType(FallingObject::DMObjectType::Tanks);
  // Set to the opposite of what the output is expected to hold, so a copy of this field would show
  // up in the check below.
  first->setLayersRecursively = false;
  second->SetSizeRequired(9);
  second->SetCoinsValue(3);
  // A third input standing on the shared output too, later in the list.
  FallingObject* third = PropAt(in->transform(), "Van", {10, 0, -0.5f});
  third->SetSizeRequired(4);
  third->SetOnlyForPlayer(true);

  auto* tool = Engine::SceneObject::Create("tool")->AddComponent<FallingObjectSyncTool>();
  tool->inputTransforms = {&in->transform()};
  tool->outputTransforms = {&out->transform()};
  // 0.5 has an exact binary form, so the distance of o1 equals the tolerance without rounding and
  // really tests the inclusive bound.
  tool->positionTolerance = 0.5f;
  tool->SyncFallingObjects();

  EXPECT_EQ(edge->name(), "Car") << "exactly at the tolerance counts";
  EXPECT_EQ(edge->SizeRequired(), 7);
  EXPECT_EQ(edge->Points(), 40);
  EXPECT_EQ(edge->objectTags(), std::vector<std::string>{"car"});
  EXPECT_EQ(edge->DMType(), FallingObject::DMObjectType::Tanks);
  EXPECT_TRUE(edge->setLayersRecursively) << "a public field is not among those copied by name";
  EXPECT_EQ(alsoNear->name(), "o2") << "only the first output in list order";
  EXPECT_EQ(shared->name(), "Van");
  EXPECT_EQ(shared->SizeRequired(), 4);
  EXPECT_TRUE(shared->OnlyForPlayer());
  // Bus first wrote 3 here. Van never set its coins value, yet its default of 1 replaced that, so
  // a sync copies untouched defaults too and does not merge inputs.
  EXPECT_EQ(shared->CoinsValue(), 1) << "the last input's values replace the earlier one's";
  std::vector<FallingObject*> synced;
  // The tool stores references, which are unwrapped to raw pointers here so that identity and
  // order can be compared in one step.
  for (const auto& ref : tool->inputSyncedObjects) synced.push_back(ref.Get());
  EXPECT_EQ(synced, (std::vector<FallingObject*>{first, second, third}));
  EXPECT_EQ(far->name(), "Far");
}

// The number of draws can't be read directly, so each run starts from seed 42 and then takes the
// next bits. Equal bits mean that the shuffle left the generator where it was. Code that depends
// on a seeded sequence relies on this for lists of zero or one item.
TEST_F(LevelToolsTest, AShuffleOfFewerThanTwoItemsDrawsNothing) {
  auto nextAfter = [](auto shuffle) {
    Engine::Random::InitState(42);
    shuffle();
    return Engine::Random::NextBits();
  };
  // An empty action gives the baseline: the first bits drawn after seeding with 42.
  const auto untouched = nextAfter([] {});
  std::vector<int> one{7};
  EXPECT_EQ(nextAfter([&] { LevelGemsController::Shuffle(one); }), untouched);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> none;
  EXPECT_EQ(nextAfter([&] { LevelCoinsController::Shuffle(none); }), untouched);
  std::vector<int> two{1, 2};
  EXPECT_NE(nextAfter([&] { LevelCoinsController::Shuffle(two); }), untouched) << "one draw for two items";
}

// Three items have 3! = 6 orders, and 200 rounds give each about 33 chances to appear. The fixed
// seed makes the outcome repeatable.
TEST_F(LevelToolsTest, AShuffleKeepsEveryItemAndReachesEveryOrder) {
  Engine::Random::InitState(8);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    // Built anew in each round, so every shuffle starts from 1, 2, 3 and not from the previous
    // result.
    std::vector<int> items{1, 2, 3};
    LevelGemsController::Shuffle(items);
    orders.insert(items);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(LevelToolsTest, CoinsAreTheActiveTaggedObjectsAndGemsTheChildren) {
  Engine::SceneObject* shown = Engine::SceneObject::Create("c1");
  shown->SetTag(std::string(LevelCoinsController::kCoinTag));
  Engine::SceneObject* hidden = Engine::SceneObject::Create("c2");
  hidden->SetTag(std::string(LevelCoinsController::kCoinTag));
  hidden->SetActive(false);
  Engine::SceneObject::Create("other");
  auto* coins = Engine::SceneObject::Create("coins")->AddComponent<LevelCoinsController>();
  coins->Refresh();
  // The second refresh must rebuild the list. If it appended, the one visible coin would be
  // counted twice.
  coins->Refresh();
  ASSERT_EQ(coins->coins().size(), 1u);
  EXPECT_EQ(coins->coins()[0].Get(), shown);

  auto* gems = Engine::SceneObject::Create("gems")->AddComponent<LevelGemsController>();
  std::set<Engine::SceneObject*> children;
  for (int i = 0; i < 4; ++i) {
    Engine::SceneObject* gem = Engine::SceneObject::Create("gem");
    gem->transform().SetParent(&gems->transform());
    // A grandchild of the gems object, there to show that the search stops one level down.
    Engine::SceneObject* inner = Engine::SceneObject::Create("inner");
    inner->transform().SetParent(&gem->transform());
    children.insert(gem);
  }
  gems->Refresh();
  // Sets are compared, so the order in which the controller keeps its gems does not matter here.
  std::set<Engine::SceneObject*> found;
  for (const auto& ref : gems->gems()) found.insert(ref.Get());
  EXPECT_EQ(found, children) << "direct children only";
}

// The run logs its start and its end once each, while the house keeps its name, stays a root and
// adds nothing to objectsPerSize.
TEST_F(LevelToolsTest, GroupingFindsEveryTransformAParentAndSoMovesNothing) {
  auto* tool = Engine::SceneObject::Create("tool")->AddComponent<MapCreationUtility>();
  Engine::SceneObject* house = Engine::SceneObject::Create("house");
  house->transform().SetLocalScale({3, 0, 0});
  tool->GroupAndRenameObjects();
  EXPECT_EQ(log().CountContaining("Starting object grouping and renaming..."), 1u);
  EXPECT_EQ(log().CountContaining("Grouping and renaming completed."), 1u);
  EXPECT_EQ(house->name(), "house");
  EXPECT_EQ(house->transform().parent(), nullptr);
  EXPECT_TRUE(tool->objectsPerSize.empty());

  // The group lookup makes a missing group once and then finds it.
  Engine::Transform* group = tool->FindParentForSize(3);
  EXPECT_EQ(group->sceneObject().name(), "Group_Size_3");
  EXPECT_EQ(tool->FindParentForSize(3), group);
}

}  // namespace
