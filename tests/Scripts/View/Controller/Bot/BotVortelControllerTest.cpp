#include <gtest/gtest.h>

#include <vector>

#include "BotFixture.h"
#include "Platform/Engine/Quaternion.h"
#include "Scripts/View/Controller/Bot/BotBattleRoyale.h"
#include "Scripts/View/Controller/Bot/BotTimerEasy.h"
#include "Scripts/View/Controller/Bot/BotTimerMedium.h"

namespace {

using Engine::Vector3;

class BotVortelControllerTest : public TestSupport::BotTest {};

TEST_F(BotVortelControllerTest, TryTranslateMovesAtAFixedSpeedWithTheSwitchOnAndBlendsWithItOff) {
  struct Case {
    bool on;
    Vector3 start;
    int frames;
    float dt;
    Vector3 expected;
  };
  const Case cases[] = {
      // 3 units at 5 a second: there after 0.6 s, on the ground.
      {true, {3, 0, 0}, 36, 1.0f / 60.0f, {0, 0, 0}},
      {true, {3, 0, 0}, 30, 1.0f / 60.0f, {0.5f, 0, 0}},
      // 0.1 of the way per second: 0.16 % in a frame of 0.016 s.
      {false, {100, 0, 0}, 1, 0.016f, {99.84f, 0, 0}},
      // Compounded over a second at 60 frames: 100 x (1 - (1 - 0.1/60)^60), about 9.5 units.
      {false, {100, 0, 0}, 60, 1.0f / 60.0f, {90.48f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "on " << c.on << " frames " << c.frames);
    aiBot->on = c.on;
    Game::BotTimerEasy* bot = Bot<Game::BotTimerEasy>(1, c.start);
    for (int i = 0; i < c.frames; ++i) {
      Step(1, c.dt);
      bot->TryTranslate({0, 7, 0}, 0.1f);
    }
    const Vector3 at = bot->transform().position();
    EXPECT_NEAR(at.x, c.expected.x, 0.01f);
    EXPECT_NEAR(at.y, c.expected.y, 0.01f);
    EXPECT_NEAR(at.z, c.expected.z, 0.01f);
    Discard({bot});
  }
}

TEST_F(BotVortelControllerTest, ABotTurnsTowardItsMotionAndKeepsItsHeadingWithoutOne) {
  aiBot->on = true;
  Game::BotTimerEasy* bot = Bot<Game::BotTimerEasy>(1, {0, 0, 0});
  bot->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  Step();
  bot->TryTranslate({0, 0, 0}, 0.1f);
  EXPECT_NEAR(bot->transform().eulerAngles().y, 90.0f, 0.01f);
  // Toward world z is a heading of 0, reached at 720 degrees a second.
  for (int i = 0; i < 10; ++i) {
    Step();
    bot->TryTranslate({0, 0, 10}, 0.1f);
  }
  EXPECT_NEAR(bot->transform().eulerAngles().y, 0.0f, 0.01f);
}

TEST_F(BotVortelControllerTest, VortelSearchesTakeSmallerLivingVortelsInCreationOrder) {
  Game::BotTimerEasy* bot = Bot<Game::BotTimerEasy>(5, {0, 0, 0});
  Game::Vortel* near = MakeVortel(false, {10, 0, 0}).vortel;
  Game::Vortel* far = MakeVortel(false, {30, 0, 0}).vortel;
  Game::Vortel* bigger = MakeVortel(false, {5, 0, 0}).vortel;
  Game::Vortel* dead = MakeVortel(false, {2, 0, 0}).vortel;
  Game::Vortel* tooFar = MakeVortel(false, {500, 0, 0}).vortel;
  near->SetLevel(2, false, 0);
  far->SetLevel(2, false, 0);
  bigger->SetLevel(5, false, 0);
  dead->SetLevel(1, false, 0);
  dead->SetIsDead(true);
  tooFar->SetLevel(1, false, 0);

  EXPECT_EQ(bot->FindFurthestTarget(), tooFar);
  // Dangerous within 50 sizes (2 x level): the far one at level 1 lies outside; the bot's own is in.
  const std::vector<Game::Vortel*> dangerous = bot->GetDangerousVortels();
  EXPECT_EQ(dangerous, (std::vector<Game::Vortel*>{bot->vortel(), near, far, bigger}));
  EXPECT_EQ(bot->FindClosestTargetEfficient({}), near);
  EXPECT_EQ(bot->FindClosestTarget({&near->transform()}, true), far);
  // Everything eligible excluded: the exact search finds none, the loose one the first eligible.
  const std::vector<Engine::Transform*> all{&near->transform(), &far->transform()};
  EXPECT_EQ(bot->FindClosestTarget(all, true), nullptr);
  EXPECT_EQ(bot->FindClosestTarget(all, false), near);
  // The bot's own vortel counts, so a living bot always has one around; a dead one nearby does not.
  bot->transform().SetPosition({100, 0, 100});
  EXPECT_TRUE(bot->AreVortelsAround());
  bot->vortel()->SetIsDead(true);
  EXPECT_FALSE(bot->AreVortelsAround());
  dead->transform().SetPosition({102, 0, 100});
  EXPECT_FALSE(bot->AreVortelsAround());
  dead->SetIsDead(false);
  EXPECT_TRUE(bot->AreVortelsAround());
}

TEST_F(BotVortelControllerTest, AStillVariantLeavesItsVortelWhereItIs) {
  Prop({20, 0.5f, 0});
  Game::BotTimerEasy* bot = Bot<Game::BotTimerEasy>(3, {0, 0, 0});
  EXPECT_FLOAT_EQ(bot->detectionRadius(), 1000.0f);
  Step(30);
  EXPECT_EQ(bot->transform().position(), Vector3::zero());
}

class BotTimerMediumTest : public TestSupport::BotTest {};

TEST_F(BotTimerMediumTest, HeadsForTheFarthestPropInReachAndDropsItOnceItSinks) {
  Game::FallingObject* near = Prop({10, 0.5f, 0});
  Game::FallingObject* farthest = Prop({0, 0.5f, -40});
  Game::FallingObject* beyond = Prop({1200, 0.5f, 0});
  Game::BotTimerMedium* bot = Bot<Game::BotTimerMedium>(1, {});
  Step();
  ASSERT_EQ(bot->Target(), &farthest->transform());
  EXPECT_LT(bot->transform().position().z, 0.0f);
  (void)beyond;

  // Sunk far below the ground, out of the sphere too.
  farthest->transform().SetPosition({0, -2000, -40});
  Step();
  EXPECT_EQ(bot->Target(), nullptr);
  Step();
  EXPECT_EQ(bot->Target(), &near->transform());
}

TEST_F(BotTimerMediumTest, WithNothingInReachTheSphereWidensAndOnlyWhilePlayed) {
  Game::BotTimerMedium* bot = Bot<Game::BotTimerMedium>(1, {});
  bot->searchSpeed = 3.0f;
  bot->SetDetectionRadius(1.0f);
  Step(60);
  EXPECT_NEAR(bot->detectionRadius(), 4.0f, 0.01f);
  Game::LevelManager::I()->SetLevelState(Game::ELevelState::NONE);
  Step(60);
  EXPECT_NEAR(bot->detectionRadius(), 4.0f, 0.01f);
}

class BotBattleRoyaleTest : public TestSupport::BotTest {};

TEST_F(BotBattleRoyaleTest, HuntsTheFarthestSmallerVortelFirstThenTheClosest) {
  Game::BotBattleRoyale::ResetNbTargetPlayer();
  Game::BotBattleRoyale* bot = Bot<Game::BotBattleRoyale>(5, {});
  Game::Vortel* near = MakeVortel(false, {0, 0, 20}).vortel;
  Game::Vortel* far = MakeVortel(false, {0, 0, 60}).vortel;
  near->SetLevel(1, false, 0);
  far->SetLevel(1, false, 0);
  Step();
  ASSERT_EQ(bot->targetVortel.Get(), far);
  // The frame that picks does not move; then 9 units a second.
  EXPECT_EQ(bot->transform().position(), Vector3::zero());
  Step(60);
  EXPECT_NEAR(bot->transform().position().z, 9.0f, 0.01f);

  far->SetIsDead(true);
  Step();
  EXPECT_EQ(bot->targetVortel.Get(), near);
  // Releasing one hunted vortel and taking another leaves the count of hunted ones as it was.
  bot->SetTargetVortel();
  EXPECT_EQ(bot->targetVortel.Get(), near);
  EXPECT_EQ(Game::BotBattleRoyale::nbTargetPlayer(), 0);
}

}  // namespace
