#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Content/GameFlow/GameFlowFixture.h"
#include "Content/ProjectLayers.h"
#include "Content/Props/PropTemplates.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/View/Controller/Bot/BotTimerBest.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "Scripts/View/Manager/VortelManager.h"

namespace {

using namespace GameFlowTesting;

class BotFoodTest : public GameFlowTest {};

// Bots look for food as a collider whose own object carries the prop's FallingObject.
TEST_F(BotFoodTest, EveryPropTemplateCarriesItsCollidersOnThePropsOwnObject) {
  for (const Content::PropKind& kind : Content::PropTemplates::Kinds()) {
    const std::string path = Content::PropTemplates::Path(kind.name);
    SCOPED_TRACE(path);
    Engine::SceneObject* prototype = Engine::Templates::Load(path);
    ASSERT_NE(prototype, nullptr);
    std::vector<Engine::Collider*> colliders;
    for (Engine::Collider* c : prototype->GetComponentsInChildren<Engine::Collider>(true)) colliders.push_back(c);
    ASSERT_FALSE(colliders.empty());
    for (Engine::Collider* c : colliders) EXPECT_NE(c->GetComponent<Game::FallingObject>(), nullptr);
  }
}

// A match on the city map with the real line-up: the countdown runs and the player never moves.
class BotPlayTest : public GameFlowTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The layers and collision matrix the app sets: a vortel swallows through them.
    Content::ProjectLayers::Setup();
    std::string tables = TenRowTables();
    for (std::size_t at = tables.find("TestMap"); at != std::string::npos; at = tables.find("TestMap", at))
      tables.replace(at, 7, "CityMap");
    resources.Write("Config/SheetConfigManager.json", tables);
  }
};

TEST_P(BotPlayTest, EveryBotOfTheLineUpEatsWithinAMinute) {
  aiBot->on = GetParam();
  Build();
  Game::LevelManager::SetLineUp([ref = scene.vortelManager]() -> Game::IVortelLineUp* { return ref.Get(); });
  Step();
  game()->FirstEnter();
  StepUntilPlaying(30);
  ASSERT_TRUE(level()->IsPlaying());
  Game::VortelManager* registry = Game::VortelManager::I();
  // The bots arrive over the following frames.
  Step(10);
  struct Start {
    Engine::Ref<Game::Vortel> bot;
    int level;
  };
  std::vector<Start> bots;
  for (Game::Vortel* v : registry->GetAllVortels())
    if (!v->IsMainPlayer()) {
      ASSERT_NE(v->GetComponent<Game::BotTimerBest>(), nullptr);
      bots.push_back({v, v->GetLevel()});
    }
  ASSERT_EQ(bots.size(), 6u);
  Game::TimersManager::levelTimer().StartTimer(level()->targetLevelTime());

  // Whether a bot has done what is asked of it; a bot eaten by another is out of the line-up.
  const bool on = GetParam();
  auto done = [on](const Start& s) {
    const Game::Vortel* bot = s.bot.Get();
    if (!bot || bot->IsDead()) return true;
    return on ? bot->GetLevel() > s.level : bot->currentScore() > 0;
  };
  // Up to a minute of play, in frames of 1/30 s, until every bot has.
  for (int frame = 0; frame < 60 * 30 && !std::all_of(bots.begin(), bots.end(), done); ++frame) Step(1, 1.0f / 30.0f);
  for (const Start& s : bots) {
    SCOPED_TRACE(s.bot.Get() ? s.bot.Get()->sceneObject().name() : "(gone)");
    EXPECT_TRUE(done(s));
  }
}

// Shipped, the switch is off: bots blend toward their props. On: they move at a fixed speed.
INSTANTIATE_TEST_SUITE_P(GameFlow, BotPlayTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SwitchOn" : "SwitchOff"; });

}  // namespace
