/*
 * Loads the city map and its diorama by key through Addressables, and builds small maps from JSON
 * text, then inspects the resulting object trees. The fixture registers the game's templates
 * first, and Load steps the engine until the copy is ready. The city is checked for its mix of
 * props, for enough food around each spawn point and for staying still under physics. The builder
 * tests compare a tree with its data and check that bad data is refused with a reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Content/GameTemplates.h"
#include "Content/Maps/CityDiorama.h"
#include "Content/Maps/MapBuilder.h"
#include "ContentFixture.h"
#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Define/Define.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Map/DioramaRoad3DDisplay.h"
#include "Scripts/View/Controller/Map/Map.h"

using Engine::Vector3;
using Game::FallingObject;
using Game::Layers;
using Game::Map;

namespace {

class CityMapTest : public TestSupport::ContentTest {
 protected:
  // GoogleTest constructs a new fixture for each test, so the templates are registered before any
  // test body asks for a key or builds a map.
  CityMapTest() { Content::GameTemplates::Register(); }

  // The map copied from its key, as the level state machine loads it.
  Engine::SceneObject* Load(const std::string& key) {
    // The copy is not ready at once, so the engine is stepped before the result is read. A failed
    // load gives null, which callers have to check before using the object.
    auto op = Engine::Addressables::InstantiateAsync(key);
    Step(2);
    EXPECT_TRUE(op->IsDone());
    return op->Result().Get();
  }
  // The score a vortel starting at level 1 reaches by swallowing, biggest first, what it may take
  // at each level among `requirements`, growing as the growth rows say.
  static int Reach(std::vector<int> requirements) {
    // The list is taken by value because each swallowed prop is erased from it; the caller's list
    // stays whole.
    const Game::SheetScoreOfVortelLevelConfig& growth = Game::SheetConfigManager::E()->GetScoreOfVortelLevel();
    std::sort(requirements.begin(), requirements.end());
    int level = 1, score = 0, gathered = 0;
    for (;;) {
      // upper_bound gives the first requirement above the level, so the one before it is the
      // biggest that fits. With {1, 1, 2, 3} at level 1 it points at the 2 and a 1 is taken. If it
      // points at the beginning, nothing left fits and the score is final. Each pass erases one
      // entry, so the loop ends.
      auto next = std::upper_bound(requirements.begin(), requirements.end(), level);
      if (next == requirements.begin()) return score;
      const int r = *--next;
      requirements.erase(next);
      score += r;
      gathered += r;
      // Rows count from 0, so level 1 reads row 0. `gathered` holds only the progress towards the
      // next level and keeps what is left over: 12 gathered with 10 needed leaves 2. One swallow
      // raises the level once at most, and level 20 is the last, though the score goes on growing.
      const int needed = growth.GetData(level - 1).score;
      if (gathered >= needed && level < 20) {
        gathered -= needed;
        ++level;
      }
    }
  }
  // Warnings count as well as errors and exceptions, so a test that expects 0 also fails on a
  // problem the load survives.
  std::size_t Problems() {
    return log().Count(Engine::LogType::Error) + log().Count(Engine::LogType::Warning) +
           log().Count(Engine::LogType::Exception);
  }
  // Player points come first, then bot points, in one flat list, so both kinds face the same
  // checks.
  static std::vector<Engine::Transform*> SpawnPoints(const Map& map) {
    std::vector<Engine::Transform*> out;
    for (const auto* groups : {&map.playerSpawnPoints, &map.botSpawnPoints})
      for (const auto& group : *groups)
        for (const auto& point : group->points) out.push_back(point.Get());
    return out;
  }
};

TEST_F(CityMapTest, TheCityLoadsUnderItsKeyWithEveryRequirementAndFoodAtEverySpawnPoint) {
  Engine::SceneObject* city = Load("CityMap");
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(Problems(), 0u);
  Map* map = city->GetComponentInChildren<Map>();
  ASSERT_NE(map, nullptr);

  // The result is indexed by the requirement itself, so it must reach index 20; index 0 is not
  // looked at.
  const std::vector<int> counts = map->SumSizeRequire();
  int total = 0, upToFive = 0;
  for (int r = 1; r <= 20; ++r) {
    EXPECT_GT(counts[static_cast<std::size_t>(r)], 0) << "requirement " << r;
    total += counts[static_cast<std::size_t>(r)];
    if (r <= 5) upToFive += counts[static_cast<std::size_t>(r)];
  }
  EXPECT_GE(total, 1400);
  EXPECT_LE(total, 1600);
  // For example, with 1500 props in total, more than 1200 must have a requirement from 1 to 5.
  EXPECT_GT(upToFive, total * 4 / 5) << "most props are small";
  EXPECT_LT(counts[20], counts[9]) << "fewer large ones";

  const std::vector<FallingObject*> props = city->GetComponentsInChildren<FallingObject>();
  const std::vector<Engine::Transform*> spawns = SpawnPoints(*map);
  EXPECT_GE(spawns.size(), 7u) << "the player and six bots";
  for (const auto* groups : {&map->playerSpawnPoints, &map->botSpawnPoints}) EXPECT_FALSE(groups->empty());
  // The first row's target is the bar that the food around each spawn point has to reach.
  const int firstTarget = Game::SheetConfigManager::E()->GetTargetScoreOfGameLevelA().datas().at(0).scoreTarget;
  for (Engine::Transform* spawn : spawns) {
    SCOPED_TRACE(std::to_string(spawn->position().x) + "," + std::to_string(spawn->position().z));
    int small = 0;
    std::vector<int> near;
    for (FallingObject* prop : props) {
      const float d = Vector3::Distance(prop->transform().position(), spawn->position());
      // This distance is checked for every prop, before the ones further than 15 are skipped; only
      // those within 15 count as food below.
      EXPECT_GT(d, 2.5f) << "a vortel appears on open ground";
      if (d > 15.0f) continue;
      near.push_back(prop->SizeRequired());
      if (prop->SizeRequired() <= 2) ++small;
    }
    EXPECT_GE(small, 20);
    // The first level can be won without leaving the spawn point's surroundings.
    EXPECT_GE(Reach(near), firstTarget);
  }

  Engine::Transform* ground = city->transform().Find("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->sceneObject().layer(), Layers::DEFAULT);
  EXPECT_TRUE(ground->sceneObject().CompareTag("Ground"));
  // The point lies one unit inside the corner at 120, the half-width the physics test uses for its
  // limits.
  EXPECT_TRUE(map->bounds().Contains({119, 0, -119})) << "the bounds take in the ground";
  const std::vector<Engine::Collider*> walls =
      city->transform().Find("Walls")->sceneObject().GetComponentsInChildren<Engine::Collider>();
  EXPECT_EQ(walls.size(), 4u);
  for (Engine::Collider* wall : walls) EXPECT_EQ(wall->sceneObject().layer(), Layers::INVISIBLE_WALL);
}

TEST_F(CityMapTest, AfterTwoSecondsOfPhysicsEveryPropStillRestsOnTheGroundInsideTheWalls) {
  Engine::SceneObject* city = Load("CityMap");
  ASSERT_NE(city, nullptr);
  // The map is turned before the start positions are recorded. The props are its descendants, so
  // turning it afterwards would count as movement.
  city->transform().SetPositionAndRotation(Vector3::zero(),
                                           Engine::Quaternion::Euler(0, Game::Define::Level::MAP_YAW, 0));
  const std::vector<FallingObject*> props = city->GetComponentsInChildren<FallingObject>();
  std::vector<Vector3> start;
  for (FallingObject* prop : props) start.push_back(prop->transform().position());

  // A hundred steps make up the two seconds, 0.02 s each.
  Steps(100);
  int moved = 0, tilted = 0, outside = 0;
  for (std::size_t i = 0; i < props.size(); ++i) {
    const Engine::Transform& t = props[i]->transform();
    ASSERT_NE(props[i]->rigidbody(), nullptr);
    if (Vector3::Distance(t.position(), start[i]) > 0.05f) ++moved;
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.999 allows
    // a tilt of about 2.6 degrees.
    if (Vector3::Dot(t.up(), Vector3::up()) < 0.999f) ++tilted;
    // The map is yawed, so the position is taken back into its own space, where the limits of 120
    // run along the axes.
    const Vector3 local = city->transform().InverseTransformPoint(t.position());
    if (Engine::Mathf::Abs(local.x) > 120.0f || Engine::Mathf::Abs(local.z) > 120.0f || local.y < -0.05f) ++outside;
  }
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(tilted, 0);
  EXPECT_EQ(outside, 0);
  // At rest from the start, they fall asleep as soon as the physics lets them.
  Steps(10);
  int awake = 0;
  for (FallingObject* prop : props) awake += prop->rigidbody()->IsSleeping() ? 0 : 1;
  EXPECT_EQ(awake, 0);
}

// Adds nothing to the fixture; it only groups the builder's tests under a name of their own.
class MapBuilderTest : public CityMapTest {};

// The wall spans z from 15 to 16, starting at half the ground's depth of 30. Props/Nothing appears
// twice on purpose, to show that a missing template is reported once and not once per prop.
constexpr const char* kSmallMap = R"({
  "name": "Square",
  "groundSize": [20, 30],
  "walls": [{"name": "North", "center": [0, 2, 15.5], "size": [22, 4, 1]}],
  "playerSpawnGroups": [{"name": "Players", "points": [[1, 0, 2], [3, 0, 4]]}],
  "botSpawnGroups": [{"name": "Bots", "points": [[-5, 0, -5]]}],
  "heavyObjects": [{"name": "Statue", "center": [0, 3, 12], "size": [2, 6, 2]}],
  "props": [
    {"template": "Props/Person", "position": [2, 0, -3], "yaw": 90},
    {"template": "Props/Nothing", "position": [0, 0, 0]},
    {"template": "Props/Nothing", "position": [1, 0, 0]},
    {"template": "Props/Tower", "position": [-6, 0, 6], "yaw": 0}
  ]
})";

TEST_F(MapBuilderTest, TheTreeFollowsTheDataAndAMissingTemplateIsReportedOnce) {
  std::string error;
  const std::optional<Content::MapData> data = Content::MapData::Parse(kSmallMap, error);
  ASSERT_TRUE(data) << error;
  Engine::SceneObject* root = Content::MapBuilder::Build(*data);
  Map* map = root->GetComponent<Map>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(root->name(), "Square");

  std::vector<std::string> children;
  for (Engine::Transform* child : root->transform().children()) children.push_back(child->sceneObject().name());
  // The order is compared too, so the builder has to add these groups in this sequence.
  EXPECT_EQ(children, (std::vector<std::string>{"Ground", "Walls", "Players", "Bots", "HeavyObjects", "Props"}));

  Engine::Collider* ground = root->transform().Find("Ground")->GetComponent<Engine::Collider>();
  // With a height of 1 and its top at 0, the ground's collider reaches down to y = -1.
  EXPECT_NEAR(ground->bounds().max().y, 0.0f, 1e-5f) << "the ground's top at y = 0";
  EXPECT_EQ(ground->bounds().size(), Vector3(20, 1, 30));
  Engine::Transform* wall = root->transform().Find("Walls/North");
  EXPECT_EQ(wall->sceneObject().layer(), Layers::INVISIBLE_WALL);
  EXPECT_EQ(wall->GetComponent<Engine::Renderer>(), nullptr) << "invisible";

  ASSERT_EQ(map->playerSpawnPoints.size(), 1u);
  ASSERT_EQ(map->playerSpawnPoints[0]->points.size(), 2u);
  EXPECT_EQ(map->playerSpawnPoints[0]->points[1]->position(), Vector3(3, 0, 4));
  ASSERT_EQ(map->botSpawnPoints.size(), 1u);
  EXPECT_EQ(map->botSpawnPoints[0]->points[0]->position(), Vector3(-5, 0, -5));
  ASSERT_EQ(map->heavyObjects.size(), 1u);
  EXPECT_EQ(map->heavyObjects[0]->name(), "Statue");

  Engine::Transform* props = root->transform().Find("Props");
  // Four props are listed and two name the missing template, so two children remain. They keep the
  // order of the data, which puts the tower, the fourth entry, at index 1.
  ASSERT_EQ(props->childCount(), 2);
  Engine::Transform* person = props->GetChild(0);
  EXPECT_EQ(person->sceneObject().name(), "Person");
  EXPECT_EQ(person->localPosition(), Vector3(2, 0, -3));
  // The angle is compared with a tolerance because it is read back from a rotation and may carry
  // rounding.
  EXPECT_NEAR(person->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(props->GetChild(1)->GetComponent<FallingObject>()->SizeRequired(), 20);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Props/Nothing"), 1u);
}

TEST_F(MapBuilderTest, ABadMapIsRefusedWithItsReason) {
  // `reason` is a part of the error to look for. For a bad field it is the path to it with
  // indexes, such as walls[0].size for a wall with a negative size.
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"{", "malformed"},
      {R"({"groundSize": [10, 10]})", "name"},
      {R"({"name": "M", "groundSize": [10]})", "groundSize"},
      {R"({"name": "M", "groundSize": [10, 0]})", "groundSize"},
      {R"({"name": "M", "groundSize": [10, 10], "walls": [{"name": "w", "center": [0, 0, 0], "size": [1, -1, 1]}]})",
       "walls[0].size"},
      {R"({"name": "M", "groundSize": [10, 10], "botSpawnGroups": [{"name": "b", "points": [[0, 0]]}]})",
       "botSpawnGroups[0].points[0]"},
      {R"({"name": "M", "groundSize": [10, 10], "props": [{"template": "Props/Car", "position": "here"}]})",
       "props[0].position"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Content::MapData::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }

  // A key whose resource is missing builds nothing: the load fails, logged.
  Content::MapBuilder::Register("Test/NoMap", "Maps/Missing");
  auto op = Engine::Addressables::InstantiateAsync("Test/NoMap");
  Step(2);
  EXPECT_EQ(op->Result().Get(), nullptr);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Maps/Missing"), 1u);
  // The key is taken out again by hand so that it does not carry over to tests run later in the
  // same process.
  Engine::Templates::Unregister("Test/NoMap");
}

TEST_F(CityMapTest, TheCityDioramaSwaysAndGreysOutUnderItsKey) {
  Engine::SceneObject* diorama = Load(std::string(Content::CityDiorama::kKey));
  ASSERT_NE(diorama, nullptr);
  auto* display = diorama->GetComponent<Game::DioramaRoad3DDisplay>();
  ASSERT_NE(display, nullptr);
  ASSERT_GE(display->m_RendererInfos.size(), 3u);
  display->SetGreyedOut(true, false, nullptr);
  // Materials are compared by identity: after greying out, every listed renderer must share the
  // display's one grey material.
  for (const auto& infos : display->m_RendererInfos) EXPECT_EQ(infos.m_Renderer->sharedMaterial(), display->m_GreyMat);
  const Engine::Quaternion rest = diorama->transform().localRotation();
  // With the time scale at zero, scaled time stands still, so the rotation can only change if the
  // sway does not depend on it.
  Engine::Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_NE(diorama->transform().localRotation(), rest);
  EXPECT_EQ(Problems(), 0u);
}

}  // namespace
