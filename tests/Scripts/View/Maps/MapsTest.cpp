/*
 * Checks how maps and belly objects are chosen: a weighted draw over map entries, optionally
 * narrowed by a validator, a plain list read by index or at random, and a pick among the props a
 * level allows. The weighted walk is tested with given draws through SelectByDraw, while the
 * random paths run many times from a fixed seed and compare the set of results. Where nothing can
 * be chosen, a null pointer is expected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Random.h"
#include "Scripts/View/Maps/InGameMapSettingsList.h"
#include "Scripts/View/Maps/RandomMapWeighter.h"
#include "Support/EngineFixture.h"

using namespace Game;
using namespace Game::Maps;

namespace {

std::shared_ptr<MapParameters> Map(const std::string& id) {
  auto map = std::make_shared<MapParameters>();
  map->id = id;
  return map;
}

RandomMapWeighter Weighter(std::vector<std::pair<std::string, float>> entries) {
  RandomMapWeighter w;
  for (auto& [id, weight] : entries) w.m_MapWeights.push_back({Map(id), weight});
  return w;
}

// The pointers refer to entries inside the weighter, so it must outlive them and not gain entries
// meanwhile.
std::vector<const RandomMapWeighter::MapWeight*> All(const RandomMapWeighter& w) {
  std::vector<const RandomMapWeighter::MapWeight*> out;
  for (const auto& e : w.m_MapWeights) out.push_back(&e);
  return out;
}

TEST(RandomMapWeighterTest, TheDrawLandsWhereTheRunningRemainderFirstReachesZero) {
  // Each weight is subtracted from the draw in list order. A draw of 1.0 reaches 0 at "a", whereas
  // 1.01 leaves 0.01 and goes on to "b".
  const RandomMapWeighter w = Weighter({{"a", 1.0f}, {"b", 3.0f}});
  struct Case {
    float draw;
    const char* id;
  };
  // 5 is beyond every weight: the walk never reaches 0 and ends on the last entry.
  const Case cases[] = {{0.0f, "a"}, {1.0f, "a"}, {1.01f, "b"}, {2.5f, "b"}, {4.0f, "b"}, {5.0f, "b"}};
  for (const Case& c : cases) {
    const auto* picked = RandomMapWeighter::SelectByDraw(All(w), c.draw);
    ASSERT_NE(picked, nullptr) << c.draw;
    EXPECT_EQ(picked->m_Map->id, c.id) << c.draw;
  }
  EXPECT_EQ(RandomMapWeighter::SelectByDraw({}, 0.0f), nullptr);
  // Weights that only climb never bring the remainder down: the last entry takes the draw.
  const RandomMapWeighter negative = Weighter({{"a", -1.0f}, {"b", -2.0f}, {"c", -1.0f}});
  // Subtracting the negative weights takes 0.5 to 1.5, 3.5 and 4.5, so it never reaches 0.
  EXPECT_EQ(RandomMapWeighter::SelectByDraw(All(negative), 0.5f)->m_Map->id, "c");
}

class RandomMapWeighterDrawTest : public TestSupport::EngineTest {};

TEST_F(RandomMapWeighterDrawTest, TheValidatorNarrowsTheDrawAndRefusingAllGivesNone) {
  RandomMapWeighter w = Weighter({{"a", 1.0f}, {"b", 3.0f}, {"c", 2.0f}});
  // An entry without a map can still be drawn while no validator is set, so callers have to expect
  // a null m_Map.
  w.m_MapWeights.push_back({nullptr, 5.0f});
  // "a" has a weight of 1 in 11 and comes up only about five times in 60 draws, so the seed is
  // fixed to keep the result repeatable.
  Engine::Random::InitState(3);
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    const auto* picked = w.GetRandom();
    ASSERT_NE(picked, nullptr);
    seen.insert(picked->m_Map ? picked->m_Map->id : "none");
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "none"})) << "no validator: every entry";

  w.SetMapValidator([](const std::string& id) { return id != "b"; });
  std::vector<std::string> valid;
  for (const auto& entry : w.GetValidMaps()) valid.push_back(entry.m_Map->id);
  EXPECT_EQ(valid, (std::vector<std::string>{"a", "c"})) << "an entry without a map has no id to accept";
  // m_Map needs no null check here, as the validator has already ruled out the entry without a
  // map.
  for (int i = 0; i < 30; ++i) EXPECT_NE(w.GetRandom()->m_Map->id, "b");

  w.SetMapValidator([](const std::string&) { return false; });
  EXPECT_EQ(w.GetRandom(), nullptr);
}

class MapListTest : public TestSupport::EngineTest {};

TEST_F(MapListTest, MapsByIndexAndAtRandom) {
  InGameMapSettingsList list;
  EXPECT_EQ(list.GetRandom(), nullptr);
  EXPECT_EQ(list.GetMap(0), nullptr);
  list.SetMaps({Map("city"), Map("farm")});
  struct Case {
    int index;
    const char* id;
  };
  // With two maps, the indices just outside the range, -1 and 2, must give null.
  const Case cases[] = {{-1, nullptr}, {0, "city"}, {1, "farm"}, {2, nullptr}};
  for (const Case& c : cases) {
    MapParameters* map = list.GetMap(c.index);
    if (!c.id)
      EXPECT_EQ(map, nullptr) << c.index;
    else
      EXPECT_EQ(map ? map->id : "", c.id) << c.index;
  }
  EXPECT_NE(list.GetRandom(), nullptr);
}

TEST_F(MapListTest, BellyObjectsArePickedOnlyAmongThoseTheLevelAllows) {
  MapParameters map;
  EXPECT_EQ(map.GetRandomBellyObject(), nullptr);
  EXPECT_EQ(map.GetRandomBellyObject(20), nullptr);
  std::vector<FallingObject*> props;
  for (int requirement : {2, 5, 9}) {
    auto* prop = Engine::SceneObject::Create("prop")->AddComponent<FallingObject>();
    prop->SetSizeRequired(requirement);
    // Every prop would suit level 5, and even level 1, by this bot requirement, so the narrower
    // results below show that it is not consulted.
    prop->SetBotSizeRequired(1);
    map.bellyFallingObjects.emplace_back(prop);
    props.push_back(prop);
  }
  Engine::Random::InitState(5);
  std::set<FallingObject*> seen;
  // The limit is inclusive: level 5 admits the props requiring 2 and 5 but not 9, and level 1
  // admits none.
  for (int i = 0; i < 40; ++i) seen.insert(map.GetRandomBellyObject(5));
  EXPECT_EQ(seen, (std::set<FallingObject*>{props[0], props[1]})) << "the player's requirement decides";
  EXPECT_EQ(map.GetRandomBellyObject(1), nullptr);
}

}  // namespace
