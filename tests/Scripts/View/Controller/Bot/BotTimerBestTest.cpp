#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BotFixture.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Scripts/View/Controller/Bot/AiController.h"
#include "Scripts/View/Controller/Bot/BotTimerBest.h"

namespace {

using Engine::Vector3;

class BotTimerBestTest : public TestSupport::BotTest {
 protected:
  Game::BotTimerBest* Best(int level, Vector3 position = {}, float minRadius = 50.0f, float searchSpeed = 2.0f) {
    auto* bot = Bot<Game::BotTimerBest>(level, position);
    bot->minDetectionRadius = minRadius;
    bot->searchSpeed = searchSpeed;
    bot->SetDetectionRadius(minRadius);
    return bot;
  }
};

TEST_F(BotTimerBestTest, ABotTakesTheNearestPropItMaySwallowAndIgnoresTheRestEvenWhenNearer) {
  Game::FallingObject* tooBig = Prop({0, 0.5f, 10}, 4);
  Game::FallingObject* playersOnly = Prop({0, 0.5f, 11}, 1);
  playersOnly->SetOnlyForPlayer(true);
  Game::FallingObject* fits = Prop({0, 0.5f, 30}, 3);
  // As far as `fits`, made later: the first of equals wins.
  Game::FallingObject* twin = Prop({0, 0.5f, -30}, 1);
  Game::BotTimerBest* bot = Best(3);
  EXPECT_EQ(bot->GetClosestEatableObject(), &fits->sceneObject());
  (void)tooBig;
  (void)twin;
  // Switch off: nothing is marked.
  EXPECT_FALSE(fits->IsMarkAtSkipTarget());
}

TEST_F(BotTimerBestTest, AnAcceptedPropResetsTheRadiusAndOtherwiseItGrowsBySearchSpeedPerSecond) {
  struct Case {
    const char* what;
    int propRequirement;  // 0: no prop at all
    float expected;       // the radius after one second
  };
  const Case cases[] = {
      {"an acceptable prop", 1, 20.0f},
      {"only a prop too big", 9, 32.0f},
      {"nothing in the sphere", 0, 32.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game::FallingObject* prop = c.propRequirement ? Prop({0, 0.5f, 15}, c.propRequirement) : nullptr;
    Game::BotTimerBest* bot = Best(2, {}, 20.0f, 12.0f);
    Step(60);
    EXPECT_NEAR(bot->detectionRadius(), c.expected, 0.05f);
    Discard({bot, prop});
  }
}

TEST_F(BotTimerBestTest, OnlyTheFirstThirtyCollidersOfTheSphereCount) {
  for (int i = 0; i < 30; ++i) Prop({static_cast<float>(20 + i), 0.5f, 20});
  Game::FallingObject* nearest = Prop({0, 0.5f, 8});
  Game::BotTimerBest* bot = Best(1, {}, 100.0f);
  Engine::SceneObject* picked = bot->GetClosestEatableObject();
  ASSERT_NE(picked, nullptr);
  EXPECT_NE(picked, &nearest->sceneObject());
  EXPECT_EQ(picked->transform().position(), (Vector3{20, 0.5f, 20}));
}

TEST_F(BotTimerBestTest, WithTheSwitchOffABotBlendsTowardTheNearestPropAndKeepsTheLastPosition) {
  Game::FallingObject* prop = Prop({0, 0.5f, 40});
  Game::BotTimerBest* bot = Best(1);
  Step(60);
  EXPECT_EQ(bot->targetPos(), prop->transform().position());
  EXPECT_NEAR(bot->transform().position().z, 40.0f * (1.0f - std::pow(1.0f - 0.1f / 60.0f, 60.0f)), 0.05f);
  // The prop gone, the bot still heads for where it was.
  Discard({prop});
  const float z = bot->transform().position().z;
  Step(10);
  EXPECT_GT(bot->transform().position().z, z);
}

TEST_F(BotTimerBestTest, WithTheSwitchOnABotKeepsItsPropAndLeavesOtherBotsTheirs) {
  aiBot->on = true;
  // Both bots are nearer to `first`; the second bot must take the other prop.
  Game::FallingObject* first = Prop({0, 0.5f, 12});
  Game::FallingObject* second = Prop({0, 0.5f, 13});
  Game::BotTimerBest* a = Best(1, {0, 0, 0});
  Game::BotTimerBest* b = Best(1, {0, 0, -10});
  Step();
  EXPECT_EQ(a->heldTarget(), first);
  EXPECT_EQ(b->heldTarget(), second);
  EXPECT_TRUE(first->IsMarkAtSkipTarget());
  EXPECT_TRUE(second->IsMarkAtSkipTarget());
  // Frame after frame each keeps its own; none takes the other's.
  Step(30);
  EXPECT_EQ(a->heldTarget(), first);
  EXPECT_EQ(b->heldTarget(), second);
  EXPECT_NEAR(a->transform().position().z, 31.0f / 60.0f * 5.0f, 0.01f);

  // Once its prop sinks, the bot clears its mark and, with the other prop taken, finds nothing.
  first->transform().SetPosition({0, -100, 12});
  Step();
  EXPECT_EQ(a->heldTarget(), nullptr);
  EXPECT_FALSE(first->IsMarkAtSkipTarget());
  EXPECT_EQ(b->heldTarget(), second);
  // A prop that comes back above the ground unmarked is anyone's.
  first->transform().SetPosition({0, 0.5f, 12});
  Step();
  EXPECT_EQ(a->heldTarget(), first);
  // A bot that goes away frees its prop.
  Discard({b});
  EXPECT_FALSE(second->IsMarkAtSkipTarget());
}

TEST_F(BotTimerBestTest, ABotStandsStillUntilItMayMoveWhileTheMatchIsPlayed) {
  Prop({0, 0.5f, 20});
  struct Case {
    const char* what;
    Game::ELevelState state;
    bool canMove;
    bool dead;
  };
  const Case cases[] = {
      {"not playing", Game::ELevelState::NONE, true, false},
      {"not released", Game::ELevelState::PLAYING, false, false},
      {"dead", Game::ELevelState::PLAYING, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game::LevelManager::I()->SetLevelState(c.state);
    Game::BotTimerBest* bot = Best(1);
    bot->SetCanMove(c.canMove);
    bot->vortel()->SetIsDead(c.dead);
    Step(30);
    EXPECT_EQ(bot->transform().position(), Vector3::zero());
    Discard({bot});
  }
}

class AiControllerTest : public TestSupport::BotTest {
 protected:
  // A prop whose drawn box is `across` wide in x and z.
  static Game::FallingObject* Drawn(Vector3 position, float across) {
    Game::FallingObject* prop = Prop(position);
    prop->sceneObject().AddComponent<Engine::MeshRenderer>()->SetLocalBounds({{}, {across, 1, across}});
    return prop;
  }
};

TEST_F(AiControllerTest, AcceptsPropsByFootprintAndMovesFiveUnitsASecond) {
  // A vortel of level 2 fits footprints up to 4: 2.8 x sqrt(2) is 3.96, 2.9 x sqrt(2) is 4.1.
  Drawn({0, 0.5f, 15}, 2.9f);
  Drawn({0, 0.5f, -25}, 2.8f);
  Game::Vortel* vortel = MakeVortel(false).vortel;
  vortel->SetLevel(2, false, 0);
  Engine::SceneObject* o = Engine::SceneObject::Create("Chaser");
  auto* chaser = o->AddComponent<Game::AiController>();
  chaser->vortel = vortel;
  chaser->eatableObjectsMask = Game::LayersMask::ON_GROUND;
  chaser->minDetectionRadius = 30.0f;
  chaser->searchSpeed = 4.0f;
  Step();
  EXPECT_FALSE(chaser->canMove);
  Game::TimersManager::levelTimer().StartTimer(100);
  EXPECT_TRUE(chaser->canMove);
  Step(60);
  EXPECT_NEAR(o->transform().position().z, -5.0f, 0.01f);
  EXPECT_FLOAT_EQ(chaser->detectionRadius, 30.0f);
}

TEST_F(AiControllerTest, WithNothingThatFitsTheSphereWidens) {
  Drawn({0, 0.5f, 15}, 10.0f);
  Engine::SceneObject* o = Engine::SceneObject::Create("Chaser");
  auto* chaser = o->AddComponent<Game::AiController>();
  chaser->vortel = MakeVortel(false, {50, 0, 50}).vortel;
  chaser->vortel.Get()->SetLevel(1, false, 0);
  chaser->eatableObjectsMask = Game::LayersMask::ON_GROUND;
  chaser->minDetectionRadius = 20.0f;
  chaser->searchSpeed = 4.0f;
  chaser->StartMoving();
  Step(60);
  EXPECT_NEAR(chaser->detectionRadius, 24.0f, 0.05f);
  EXPECT_EQ(o->transform().position(), Vector3::zero());
}

}  // namespace
