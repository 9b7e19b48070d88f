/*
 * Checks how VortelManager fills a match with the player and six bots, adds special bots during
 * the countdown, applies the size-up booster and clears a line-up. The fixture registers templates
 * for both kinds of vortel and delays the bots by two frames, so a test has to step the engine
 * after CleanAndInit before it can count them. Timer updates, deaths and level states are mostly
 * raised by invoking their events directly. The manager, level, booster and random state is
 * global, so SetUp resets it for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Scene.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Controller/Map/Map.h"
#include "Scripts/View/Controller/Vortel/VortelFixture.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/VortelManager.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "UtilityFramework/Utils/RandomName.h"

namespace {

using Engine::Vector3;
using Game::Vortel;
using Game::VortelManager;

// A bot's steering, to see the special bots released to move.
class BotSteering final : public Game::VortelController {
  ENGINE_COMPONENT("Test.BotSteering")
};

class VortelManagerTest : public TestSupport::VortelTest {
 protected:
  static constexpr const char* kPlayerKey = "Test/Vortel/Player";
  static constexpr const char* kBotKey = "Test/Vortel/Bot";

  void SetUp() override {
    VortelTest::SetUp();
    // A line-up, level time or booster stock from an earlier test would change the counts here, so
    // these are dropped before the manager is fetched and given its references below.
    VortelManager::ResetInstance();
    Game::LevelManager::ResetInstance();
    Game::BoosterManager::ResetInstance();
    PowerupsSaveData::NewInstance();
    RandomName::Clear();
    Engine::Templates::Register(kPlayerKey, [] { return Build(true); });
    Engine::Templates::Register(kBotKey, [] { return Build(false); });
    // Bots arrive two frames after they are asked for.
    Engine::Addressables::SetLatency(kBotKey, 2);
    // skinIndex runs from 1 while the vector starts at 0, so the skin of "Bot 3" is botSkins[2].
    // Several tests count on this offset.
    for (int i = 1; i <= 6; ++i) {
      auto skin = Skin("bot_" + std::to_string(i), "Test/Skin/Red");
      skin->skinIndex = i;
      skins->botSkins.push_back(skin);
    }
    map = MakeMap();
    camera = Engine::SceneObject::Create("Rig")->AddComponent<Engine::FollowCamera>();
    manager = VortelManager::I();
    manager->playerAssetReference = Engine::AssetReference(kPlayerKey);
    manager->botAssetReference = Engine::AssetReference(kBotKey);
    manager->followCamera = camera;
  }

  void TearDown() override {
    Engine::Templates::Unregister(kPlayerKey);
    Engine::Templates::Unregister(kBotKey);
    // The base is torn down last, mirroring SetUp, so the templates that build on its helpers are
    // already unregistered.
    VortelTest::TearDown();
  }

  // Runs once for each instance a template makes. Only bots get a BotSteering, through which the
  // tests read canMove; both kinds get a name text, since the line-up test compares the displayed
  // names.
  static Engine::SceneObject* Build(bool isMainPlayer) {
    TestSupport::VortelParts p = MakeVortel(isMainPlayer);
    Engine::SceneObject& root = p.vortel->sceneObject();
    p.vortel->references.nameText = Child("Name", &root.transform())->AddComponent<Engine::Text>();
    if (!isMainPlayer) root.AddComponent<BotSteering>();
    return &root;
  }

  // One player point and three bot points.
  static Game::Map* MakeMap() {
    Engine::SceneObject* root = Engine::SceneObject::Create("Map");
    // The map stays inactive until its spawn points are filled in, so it does not wake with empty
    // lists.
    root->SetActive(false);
    auto* map = root->AddComponent<Game::Map>();
    auto group = [root](std::vector<Vector3> positions) {
      auto* points = Child("Points", &root->transform())->AddComponent<Game::MapSpawnPoint>();
      for (Vector3 at : positions) {
        Engine::SceneObject* point = Child("Point", &points->transform());
        point->transform().SetPosition(at);
        points->points.emplace_back(&point->transform());
      }
      return points;
    };
    map->playerSpawnPoints = {group({{3, 0, 4}})};
    // Six bots share these three points, so a full line-up depends on points being used more than
    // once.
    map->botSpawnPoints = {group({{-20, 0, 0}, {20, 0, 0}, {0, 0, 20}})};
    root->SetActive(true);
    return map;
  }

  // Spawns a line-up and lets its bots arrive.
  void SpawnLineUp(bool checkBiggerNow = false) {
    manager->CleanAndInit(map, checkBiggerNow);
    // Two frames of latency plus one to spare; the player is there at once and needs no step.
    Step(3);
  }

  // Counts what is in the scene, whether or not the manager lists it, which brings to light bots
  // that arrived late and were not released.
  static std::size_t VortelsInScene() { return Engine::Scene::FindObjectsOfType<Vortel>().size(); }
  // Levels start at 1 and rows at 0, so level 2 reads row 1.
  static int Threshold(int level) {
    return Game::SheetConfigManager::E()->GetScoreOfVortelLevel().GetData(level - 1).score;
  }
  // Returned by reference so that a test can set the stock as well as read it.
  static int& Stock() { return Game::BoosterManager::I()->GetBoosterData(EPowerUpType::BIGGER).amount; }

  Game::Map* map = nullptr;
  Engine::FollowCamera* camera = nullptr;
  VortelManager* manager = nullptr;
};

TEST_F(VortelManagerTest, ALineUpIsThePlayerAndSixDistinctBotsOnceTheBotsArrive) {
  manager->CleanAndInit(map, false);
  ASSERT_TRUE(manager->HasMainVortel());
  Step();
  EXPECT_EQ(manager->GetAllVortels().size(), 1u) << "bots are still on their way";
  Step(2);
  std::vector<Vortel*> all = manager->GetAllVortels();
  ASSERT_EQ(all.size(), 7u);
  std::set<std::string> displayNames;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    Vortel* v = all[static_cast<std::size_t>(i)];
    EXPECT_EQ(v->sceneObject().name(), i == 0 ? std::string("Player") : "Bot " + std::to_string(i));
    EXPECT_EQ(v->PlayerId(), i);
    // The layer follows the player id, from "Vortel0" for the player to "Vortel6" for the last
    // bot.
    EXPECT_EQ(v->references.triggerObjects[0]->layer(), Engine::LayerMask::NameToLayer(fmt::format("Vortel{}", i)));
    EXPECT_EQ(v->IsMainPlayer(), i == 0);
    if (i == 0) continue;
    EXPECT_EQ(v->OriginSkinParameters(), skins->botSkins[static_cast<std::size_t>(i - 1)].get());
    EXPECT_EQ(v->GetLevel(), 1);
    // The set drops repeats, so six entries after the loop mean six different names.
    displayNames.insert(v->references.nameText->text());
  }
  EXPECT_EQ(displayNames.size(), 6u) << "no display name twice";
  EXPECT_EQ(all[0]->transform().position(), Vector3(3, 0, 4));
  EXPECT_EQ(all[0], manager->GetMainVortel());
  EXPECT_EQ(camera->follow(), &all[0]->transform());
  EXPECT_EQ(camera->lookAt(), &all[0]->transform());
}

TEST_F(VortelManagerTest, SpecialBotsComeEveryThirtySecondsStrictlyInsideTheMatch) {
  struct Case {
    int matchLength;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {240, {210, 180, 150, 120, 90, 60, 30}},
      // Extra time at the start: the match's first second of countdown is 270, so 240 counts.
      {270, {240, 210, 180, 150, 120, 90, 60, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.matchLength);
    // Each case needs a new line-up: without the player's vortel no special bot comes, and the
    // special bots of the case before must be gone before the total is checked.
    SpawnLineUp();
    Game::LevelManager::I()->SetTargetLevelTime(c.matchLength);
    std::vector<int> spawnedAt;
    // A spawn asks for its instance at once; it arrives later.
    for (int remaining = c.matchLength; remaining >= 0; --remaining) {
      // The handle count rises as soon as an instance is requested, so comparing it around one
      // timer update tells the very second of the spawn despite the delayed arrival.
      const int before = Engine::Addressables::liveHandleCount();
      Game::TimersManager::levelTimer().OnTimerUpdated.Invoke(static_cast<float>(remaining));
      if (Engine::Addressables::liveHandleCount() > before) spawnedAt.push_back(remaining);
    }
    EXPECT_EQ(spawnedAt, c.expected);
    Step(3);
    // The seven of the line-up plus one for each spawn: 14 for a match of 240 and 15 for one of
    // 270.
    ASSERT_EQ(manager->GetAllVortels().size(), 7 + c.expected.size());
    std::vector<Vortel*> all = manager->GetAllVortels();
    // Special bots are appended behind the line-up, so they start at place 7. They reuse the ids 1
    // to 6 instead of getting new ones.
    for (std::size_t i = 7; i < all.size(); ++i) {
      EXPECT_TRUE(all[i]->GetVortelController()->canMove()) << "special bot " << i;
      EXPECT_GE(all[i]->PlayerId(), 1);
      EXPECT_LE(all[i]->PlayerId(), 6);
    }
    // Only special bots are released to move on arrival; those of the line-up are still held.
    for (std::size_t i = 1; i < 7; ++i) EXPECT_FALSE(all[i]->GetVortelController()->canMove());
  }
}

TEST_F(VortelManagerTest, NoSpecialBotWithoutThePlayersVortel) {
  Game::LevelManager::I()->SetTargetLevelTime(240);
  // With a target of 240 this second would bring a special bot, so the absent player is the only
  // reason for none.
  Game::TimersManager::levelTimer().OnTimerUpdated.Invoke(210.0f);
  Step(3);
  EXPECT_EQ(VortelsInScene(), 0u);
}

TEST_F(VortelManagerTest, ASpecialBotIsOneThePlayersLevelOrOneAboveButNeverAbove19) {
  struct Case {
    int player;
    float draw;
    int level;
  };
  // A draw below 0.4 gives level 1, one from 0.4 to below 0.8 the player's level, and the rest one
  // level above. The limit of 19 applies to that last band alone: player 20 gets 19 at 0.8 but 20
  // at 0.5.
  const Case cases[] = {
      {5, 0.0f, 1}, {5, 0.39f, 1},  {5, 0.4f, 5},   {5, 0.79f, 5},  {5, 0.8f, 6},
      {5, 1.0f, 6}, {18, 0.8f, 19}, {19, 0.8f, 19}, {20, 0.8f, 19}, {20, 0.5f, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VortelManager::BotLevelForDraw(c.player, c.draw), c.level) << c.player << " / " << c.draw;

  Engine::Random::InitState(7);
  std::set<int> seen;
  // For a player at level 10 the three bands give 1, 10 and 11; with the seed fixed, 300 draws
  // show them all in every run.
  for (int i = 0; i < 300; ++i) seen.insert(manager->GetBotLevel(10));
  EXPECT_EQ(seen, (std::set<int>{1, 10, 11}));
}

TEST_F(VortelManagerTest, TheSizeUpAtTheStartTakesOneBoosterWhenSelectedAndInStock) {
  struct Case {
    const char* name;
    bool selected;
    int stock;
    int level;
    int stockAfter;
    bool sizedUp;
  };
  const Case cases[] = {
      {"selected and in stock", true, 1, 2, 0, true},
      {"selected without stock", true, 0, 1, 0, false},
      {"in stock but not selected", false, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stock() = c.stock;
    Game::BoosterManager::I()->SetListSelectBooster(c.selected ? std::vector{EPowerUpType::BIGGER}
                                                               : std::vector<EPowerUpType>{});
    // The recorders add up over the whole test, so they are emptied to leave only what this spawn
    // causes.
    sizeUps.rows.clear();
    Screen()->shown.clear();
    Engine::AudioRecorder::Clear();
    Engine::Haptics::ClearPlays();
    SpawnLineUp(true);
    Vortel* player = manager->GetMainVortel();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetLevel(), c.level);
    EXPECT_EQ(Stock(), c.stockAfter);
    // This demands an empty selection only after a size-up; in the other cases it passes whatever
    // is selected.
    EXPECT_TRUE(Game::BoosterManager::I()->GetSelectBoosters().empty() || !c.sizedUp);
    ASSERT_FALSE(Screen()->shown.empty());
    // The score starts again from 0 against the threshold of the level reached, so after a size-up
    // the text uses level 2, not level 1.
    EXPECT_EQ(Screen()->shown.back().text, fmt::format("0/{}", Threshold(c.level)));
    if (c.sizedUp) {
      EXPECT_EQ(sizeUps.rows, (std::vector<TestSupport::SizeUp>{{2, "normal", 0, player->GetLocaltionStr()}}));
      EXPECT_EQ(Sounds(), std::vector<std::string>{"Size_Up"});
      EXPECT_EQ(Haptics(), std::vector<Engine::HapticPreset>{Engine::HapticPreset::MediumImpact});
    } else {
      EXPECT_TRUE(sizeUps.rows.empty());
      EXPECT_TRUE(Sounds().empty());
    }
  }
}

TEST_F(VortelManagerTest, TheHalfTimeSizeUpClimbsOneLevelBelowTheTopOnly) {
  struct Case {
    int level;
    int stock;
    int levelAfter;
    int stockAfter;
  };
  // Level 20 is the top: from 19 the booster is spent to reach it, while at 20 the player stays
  // put and keeps the booster.
  const Case cases[] = {{5, 1, 6, 0}, {19, 1, 20, 0}, {20, 1, 20, 1}, {5, 0, 5, 0}};
  // No chaos rule: the player stays in the normal mode at every level.
  rule.Set(std::nullopt);
  SpawnLineUp();
  Game::TimersManager::levelTimer().StartTimer(240);
  Step(60 * 12 + 30);  // 12.5 s into the countdown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    manager->SetMainPlayerLevel(c.level);
    Stock() = c.stock;
    // Emptied after the level is set, so only rows from the half-time check below are compared.
    sizeUps.rows.clear();
    // This test selects no booster, so the half-time size-up goes by stock and level alone, unlike
    // the one at the start.
    manager->CheckUseBoosterBiggerAtHalfTime();
    Vortel* player = manager->GetMainVortel();
    EXPECT_EQ(player->GetLevel(), c.levelAfter);
    EXPECT_EQ(Stock(), c.stockAfter);
    // The tracked time is in whole seconds: 12.5 elapsed seconds are reported as 12.
    if (c.levelAfter > c.level) {
      EXPECT_EQ(sizeUps.rows,
                (std::vector<TestSupport::SizeUp>{{c.levelAfter, "normal", 12, player->GetLocaltionStr()}}));
      EXPECT_EQ(Screen()->shown.back().text, fmt::format("0/{}", Threshold(c.levelAfter)));
    } else {
      EXPECT_TRUE(sizeUps.rows.empty());
    }
  }
}

TEST_F(VortelManagerTest, ADeathRemovesTheVictimOnce) {
  SpawnLineUp();
  std::vector<Vortel*> all = manager->GetAllVortels();
  Vortel* eaten = all[3];
  Vortel::OnGlobalDeath().Invoke(all[0], eaten);
  // A repeated death and one with a null victim must leave the list as it is, so seven vortels go
  // down to six and no further.
  Vortel::OnGlobalDeath().Invoke(all[0], eaten);
  Vortel::OnGlobalDeath().Invoke(all[0], nullptr);
  std::vector<Vortel*> after = manager->GetAllVortels();
  EXPECT_EQ(after.size(), 6u);
  EXPECT_EQ(std::find(after.begin(), after.end(), eaten), after.end());
}

TEST_F(VortelManagerTest, ANewLineUpHoldsOnlyTheVortelsItSpawned) {
  struct Case {
    const char* name;
    // What happens to the first line-up before its bots arrive.
    std::vector<Game::ELevelState> announcements;
    bool respawn;
    std::size_t listed;
  };
  // In the second case nothing is announced, so CleanAndInit itself has to discard the bots still
  // on their way. EXIT and BEGIN without a respawn leave nobody, not even the player who had
  // already arrived.
  const Case cases[] = {
      {"a restart spawns again at once", {Game::ELevelState::RESTART}, true, 7},
      {"a second spawn on the same map", {}, true, 7},
      {"left for home", {Game::ELevelState::EXIT}, false, 0},
      {"a new match begins", {Game::ELevelState::BEGIN}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->CleanAndInit(map, false);
    // One frame is less than the bots' latency, so the old requests are still pending when the
    // line-up is dropped.
    Step();
    for (Game::ELevelState state : c.announcements) Game::LevelManager::OnLevelStateChanged().Invoke(state);
    if (c.respawn) manager->CleanAndInit(map, false);
    Step(4);
    EXPECT_EQ(manager->GetAllVortels().size(), c.listed);
    EXPECT_EQ(VortelsInScene(), c.listed) << "late bots of the old line-up are released";
    std::set<int> ids;
    for (Vortel* v : manager->GetAllVortels()) ids.insert(v->PlayerId());
    // As many distinct ids as vortels means that no bot of the old line-up has slipped in beside
    // its successor.
    EXPECT_EQ(ids.size(), c.listed);
    manager->ClearVortels();
    Step();
  }
}

TEST_F(VortelManagerTest, AMissingPieceStopsThatSpawnAndIsLogged) {
  struct Case {
    const char* name;
    bool withMap;
    bool withPlayerKey;
    bool withBotKey;
    bool withBotPoints;
    std::vector<std::string> logged;
    std::size_t listed;
  };
  // The player and the bots are spawned independently: without a player key the six bots still
  // come, and without a bot key or point the player stands alone.
  const Case cases[] = {
      {"no map",
       false,
       true,
       true,
       true,
       {"[VortelManager][SpawnMainVortel] _map = null", "[VortelManager][SpawnBot] _map = null"},
       0},
      {"no player key", true, false, true, true, {"[VortelManager][SpawnMainVortel] playerAssetReference = null"}, 6},
      {"no bot key", true, true, false, true, {"[VortelManager][SpawnBot] botAssetReference = null"}, 1},
      {"no bot spawn point", true, true, true, false, {"[VortelManager][SpawnBot] point = null"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log().Clear();
    manager->playerAssetReference = Engine::AssetReference(c.withPlayerKey ? kPlayerKey : "");
    manager->botAssetReference = Engine::AssetReference(c.withBotKey ? kBotKey : "");
    Game::Map* target = map;
    if (!c.withBotPoints) {
      // A map of its own loses its bot points, so the shared one stays whole.
      target = MakeMap();
      target->botSpawnPoints.clear();
    }
    // Asking for the start size-up as well makes the check run in the cases where there is no
    // player to size up.
    manager->CleanAndInit(c.withMap ? target : nullptr, true);
    Step(3);
    for (const std::string& text : c.logged) EXPECT_TRUE(log().Contains(text)) << text;
    EXPECT_EQ(manager->GetAllVortels().size(), c.listed);
    EXPECT_EQ(manager->HasMainVortel(), c.withMap && c.withPlayerKey);
    manager->ClearVortels();
    Step();
  }
}

TEST_F(VortelManagerTest, ABotWithoutItsSkinKeepsTheTemplatesLookAndJoins) {
  // Removes the skin with skinIndex 3. Those behind it move up a place but keep their skinIndex,
  // so bot 3 is the one left without a skin.
  skins->botSkins.erase(skins->botSkins.begin() + 2);
  SpawnLineUp();
  std::vector<Vortel*> all = manager->GetAllVortels();
  ASSERT_EQ(all.size(), 7u);
  EXPECT_TRUE(log().Contains("[VortelManager][SpawnBot] idx=3 skin = null"));
  EXPECT_EQ(all[3]->OriginSkinParameters(), nullptr);
  EXPECT_EQ(all[3]->sceneObject().name(), "Bot 3");
}

TEST_F(VortelManagerTest, ABotTemplateWithoutAVortelIsReleased) {
  Engine::Templates::Register("Test/Vortel/Empty", [] { return Engine::SceneObject::Create("Empty"); });
  manager->botAssetReference = Engine::AssetReference("Test/Vortel/Empty");
  SpawnLineUp();
  // One entry for each of the six bots: a failed bot does not stop the next.
  EXPECT_EQ(log().CountContaining("[VortelManager][SpawnBot] vortel = null"), 6u);
  EXPECT_EQ(manager->GetAllVortels().size(), 1u);
  EXPECT_EQ(Engine::Addressables::liveHandleCount(), 1) << "only the player's instance is held";
  // TearDown knows only the two fixture keys, so this one is removed here. The checks above are
  // EXPECTs, which let the test run on to this line even when they fail.
  Engine::Templates::Unregister("Test/Vortel/Empty");
}

}  // namespace
