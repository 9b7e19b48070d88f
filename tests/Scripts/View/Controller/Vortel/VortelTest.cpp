/*
 * Checks a vortel's levels, score, chaos mode, death and collision layers through the objects the
 * shared fixture builds around it. SetLevel places a vortel at a known level, AddScore climbs from
 * there, and effects are read from recorders for sound, haptics, the in-game screen and size-up
 * rows. Frames run at 60 a second, so the timed tests count steps to reach a moment. The recorders
 * and some services are shared, so the table tests clear or restore them between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Tween.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/View/Controller/Vortel/VortelSizeData.h"
#include "VortelFixture.h"

namespace {

using Engine::HapticPreset;
using Engine::Vector3;
using Game::EVortelMode;
using Game::Vortel;
using TestSupport::SizeUp;

class VortelLevelTest : public TestSupport::VortelTest {};

TEST_F(VortelLevelTest, SizeSpeedAndRatioFollowTheLevelAndTheCrownKeepsFullScale) {
  struct Case {
    int level;
    float size, speed, ratio;
  };
  // Size is twice the level. The ratio is (level - 1) / 19, and the speed runs along it from 0.65
  // to 2.5: level 10 gives 0.65 + 1.85 * 9 / 19 = 1.5263. Levels 0 and 25 are held to 1 and 20 and
  // give the same values as those ends.
  const Case cases[] = {
      {1, 2, 0.65f, 0}, {10, 20, 1.5263f, 9.0f / 19}, {20, 40, 2.5f, 1}, {0, 2, 0.65f, 0}, {25, 40, 2.5f, 1}};
  for (const Case& c : cases) {
    TestSupport::VortelParts p = MakeVortel(false);
    p.vortel->SetLevel(c.level, false, 0);
    Step();
    EXPECT_EQ(p.vortel->GetLevel(), std::clamp(c.level, 1, 20));
    EXPECT_FLOAT_EQ(p.vortel->GetSize(), c.size) << c.level;
    EXPECT_NEAR(p.vortel->GetSpeed(), c.speed, 1e-4f) << c.level;
    EXPECT_FLOAT_EQ(p.vortel->GetLevelRatio(), c.ratio) << c.level;
    EXPECT_EQ(p.vortel->references.levelText->text(), "LVL " + std::to_string(p.vortel->GetLevel()));
    EXPECT_EQ(p.trigger->currentSize(), p.vortel->GetLevel());
    const Vector3 scale = p.vortel->references.sizeTransforms[0]->localScale();
    EXPECT_NEAR(scale.x, c.size, 1e-3f);
    // Growth widens the model but leaves its height alone, so only the x scale follows the size.
    EXPECT_NEAR(scale.y, 1.0f, 1e-3f);
    EXPECT_EQ(p.crownModel->localScale(), Vector3::one()) << c.level;
    Discard({p.vortel});
  }
}

TEST_F(VortelLevelTest, ChaosMultipliesTheSpeedByTheRuleAndWithoutARecordByOne) {
  struct Case {
    std::optional<std::string> rule;
    float speed;
  };
  const Case cases[] = {{std::string(kRule), 0.65f * 1.5f}, {std::nullopt, 0.65f}};
  for (const Case& c : cases) {
    TestSupport::VortelParts p = MakeVortel(true);
    p.vortel->SetLevel(1, false, 0);
    p.vortel->SetVortelMode(EVortelMode::CHAOS);
    // The rule is changed after chaos has begun, so the speed must reflect the record as it stands
    // when asked. A factor of 1.5 gives 0.975, and no record leaves 0.65.
    rule.Set(c.rule);
    EXPECT_TRUE(p.vortel->IsChaosMode());
    EXPECT_EQ(p.vortel->GetVortelModeStatus(), "chaos");
    EXPECT_FLOAT_EQ(p.vortel->GetSpeed(), c.speed);
    p.vortel->SetVortelMode(EVortelMode::NORMAL);
    EXPECT_FLOAT_EQ(p.vortel->GetSpeed(), 0.65f);
    Discard({p.vortel});
  }
}

TEST_F(VortelLevelTest, MinAndMaxLevelComeFromTheSizeTableWhenThereIsOne) {
  TestSupport::VortelParts p = MakeVortel(false);
  // Without a size table the reported minimum is 0, although SetLevel still holds a requested 0 to
  // level 1.
  EXPECT_EQ(p.vortel->MinLevel(), 0);
  EXPECT_EQ(p.vortel->MaxLevel(), 20);
  p.vortel->_sizeData = std::make_shared<Game::VortelSizeData>();
  EXPECT_EQ(p.vortel->MinLevel(), 1);
  EXPECT_EQ(p.vortel->MaxLevel(), 20);
  // Losing the default entry and being disabled must not change the limits: the table still
  // answers 1 and 20.
  p.vortel->_sizeData->m_Default.reset();
  p.vortel->_sizeData->OnDisable();
  EXPECT_EQ(p.vortel->MinLevel(), 1);
  EXPECT_EQ(p.vortel->MaxLevel(), 20);
}

class VortelScoreTest : public TestSupport::VortelTest {};

// A gain is added to the progress within the current level. If that reaches the threshold, the
// threshold is subtracted and the level rises by one, with no second climb in the same call. What
// is left stays as progress, so the gauge can read above full until the next gain.
TEST_F(VortelScoreTest, ThePlayersGainsLevelAtMostOnceAndReportEachStep) {
  struct Case {
    const char* name;
    int startLevel;
    std::vector<int> gains;
    bool resetAfterFirst;
    int level;
    float fill;
    std::string text;
    std::vector<std::string> sounds;
    std::vector<HapticPreset> haptics;
    std::vector<int> sizeUps;
  };
  // Clips are named after the last part of their path.
  const std::string up = "Size_Up", points = "Points_4";
  // The thresholds used are 6, 10 and 15 for levels 1, 2 and 3. A gain of 20 at level 1 leaves 14
  // at level 2, shown as 14/10. One more point makes 15, which pays the 10 and leaves 5 of 15 at
  // level 3. A gain that does not raise the level plays the points sound and no haptic.
  const Case cases[] = {
      // 20 covers both the 6 of level 1 and the 10 of level 2: one level, the gauge over full.
      {"two thresholds", 1, {20}, false, 2, 1.4f, "14/10", {up}, {HapticPreset::MediumImpact}, {2}},
      {"the next gain climbs again",
       1,
       {20, 1},
       false,
       3,
       5.0f / 15,
       "5/15",
       {up, up},
       {HapticPreset::MediumImpact, HapticPreset::MediumImpact},
       {2, 3}},
      {"no level", 2, {7}, false, 2, 0.7f, "7/10", {points}, {}, {}},
      {"the top level", 20, {5, 500}, false, 20, 1.0f, "Max", {points, points}, {}, {}},
      {"reset", 2, {7, 3}, true, 2, 0.3f, "3/10", {points, points}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders keep their entries across cases, so they are emptied before the vortel is
    // made. Otherwise one case's sounds and rows would count toward the next.
    Engine::AudioRecorder::Clear();
    Engine::Haptics::ClearPlays();
    sizeUps.rows.clear();
    TestSupport::VortelParts p = MakeVortel(true, {3.5f, 0, -2});
    p.vortel->SetLevel(c.startLevel, false, 0);
    Game::TimersManager::levelTimer().StartTimer(240);
    Step(150);  // 2.5 s of the match
    for (std::size_t i = 0; i < c.gains.size(); ++i) {
      p.vortel->AddScore(c.gains[i]);
      // The reset falls between the two gains, so the first 7 are dropped and the 3 stand alone.
      // Kept together they would make 10 and reach the threshold of level 2.
      if (i == 0 && c.resetAfterFirst) p.vortel->ResetTempScore();
    }
    EXPECT_EQ(p.vortel->GetLevel(), c.level);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_FALSE(Screen()->shown.empty());
    const TestSupport::IngameMenu::Shown& last = Screen()->shown.back();
    EXPECT_EQ(last.level, c.level);
    EXPECT_NEAR(last.fill, c.fill, 1e-5f);
    EXPECT_EQ(last.text, c.text);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(Haptics(), c.haptics);
    std::vector<SizeUp> expected;
    // Each row carries the level reached, the mode, 2 for the 2.5 seconds played, and the x and z
    // of the spawn position.
    for (int level : c.sizeUps) expected.push_back({level, "normal", 2, "3.5,-2"});
    EXPECT_EQ(sizeUps.rows, expected);
    // The reference named last points into this list, so it is emptied only after the final read
    // of it.
    Screen()->shown.clear();
    Game::TimersManager::ResetLevelTimer();
    Discard({p.vortel});
  }
}

TEST_F(VortelScoreTest, ABotsLevelUpIsSilent) {
  TestSupport::VortelParts bot = MakeVortel(false);
  bot.vortel->SetLevel(1, false, 0);
  Engine::AudioRecorder::Clear();
  // Exactly the threshold of level 1 is enough to climb. The growth effect still plays, while
  // sound, haptics, size-up rows and the in-game screen are left to the player's vortel.
  bot.vortel->AddScore(6);
  EXPECT_EQ(bot.vortel->GetLevel(), 2);
  EXPECT_TRUE(bot.vortel->references.growthVfx->isPlaying());
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Haptics().empty());
  EXPECT_TRUE(sizeUps.rows.empty());
  EXPECT_TRUE(Screen()->shown.empty());
  EXPECT_EQ(bot.vortel->GetVortelMode(), EVortelMode::NONE);
}

class VortelChaosTest : public TestSupport::VortelTest {
 protected:
  // The player's vortel as it spawns: the saved skin on, level 1.
  TestSupport::VortelParts Player(const std::string& savedSkin = "red_1") {
    // The saved id is written before the vortel exists, so whichever step of the spawn reads it
    // finds this value.
    SkinSaveData::I()->SetCurrentSkinId(savedSkin);
    TestSupport::VortelParts p = MakeVortel(true);
    p.vortel->SetVortelMode(EVortelMode::NORMAL);
    p.vortel->SetLevel(1, false, 0);
    return p;
  }
};

// Follows one chaos spell from start to end: level 5 swaps the skins and starts 8 seconds,
// reaching it again restores the full time, a stopped clock holds it, and running out brings the
// normal mode back.
TEST_F(VortelChaosTest, AListedLevelStartsChaosAndItsEndBringsTheSavedSkinBack) {
  TestSupport::VortelParts p = Player();
  ASSERT_NE(p.vortel->originSkin(), nullptr);
  EXPECT_EQ(p.vortel->OriginSkinParameters()->id, "red_1");

  p.vortel->SetLevel(5, true, 0);
  EXPECT_TRUE(p.vortel->IsChaosMode());
  // Kept so that later checks can tell a reused chaos skin from a newly made one.
  Game::Skin* slime = p.vortel->chaosSkin();
  ASSERT_NE(slime, nullptr);
  EXPECT_EQ(p.vortel->ChaosSkinParameters()->id, "slime_default_0");
  EXPECT_TRUE(slime->sceneObject().activeSelf());
  EXPECT_FALSE(p.vortel->originSkin()->sceneObject().activeSelf());
  EXPECT_FALSE(p.vortel->references.models->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(chaos->ChaosModeLifeTime(), 8);

  Step(60);
  EXPECT_NEAR(chaos->ChaosModeLifeTime(), 7, 1e-3f);
  // Reached again: the countdown restarts on the same chaos skin.
  p.vortel->SetLevel(5, false, 0);
  EXPECT_FLOAT_EQ(chaos->ChaosModeLifeTime(), 8);
  EXPECT_EQ(p.vortel->chaosSkin(), slime);

  // The countdown runs on scaled time, so 120 frames at scale 0 take nothing off the 8 seconds.
  Engine::Time::SetTimeScale(0);
  Step(120);
  EXPECT_FLOAT_EQ(chaos->ChaosModeLifeTime(), 8);
  EXPECT_TRUE(p.vortel->IsChaosMode());
  Engine::Time::SetTimeScale(1);

  // Stopping the effect here makes the last check meaningful: if it plays again, the end of chaos
  // started it.
  p.vortel->references.growthVfx->Stop();
  // Eight seconds are 480 frames, and two more carry the test past the boundary.
  Step(8 * 60 + 2);
  EXPECT_EQ(p.vortel->GetVortelMode(), EVortelMode::NORMAL);
  EXPECT_EQ(p.vortel->OriginSkinParameters()->id, "red_1");
  EXPECT_TRUE(p.vortel->originSkin()->sceneObject().activeSelf());
  EXPECT_FALSE(slime->sceneObject().activeSelf());
  EXPECT_TRUE(p.vortel->references.growthVfx->isPlaying());
}

TEST_F(VortelChaosTest, ASavedSkinNoPlayerSkinHasWearsTheDefaultAndNoDescriptionKeepsTheLook) {
  TestSupport::VortelParts p = Player("halloween_3");
  ASSERT_NE(p.vortel->OriginSkinParameters(), nullptr);
  EXPECT_EQ(p.vortel->OriginSkinParameters()->id, "default_0");
  Game::Skin* worn = p.vortel->originSkin();
  // A null skin is ignored rather than taking the current one off, so the vortel keeps its default
  // look and still has no chaos skin.
  p.vortel->SetSkin(nullptr);
  p.vortel->SetChaosSkin(nullptr);
  EXPECT_EQ(p.vortel->OriginSkinParameters()->id, "default_0");
  EXPECT_EQ(p.vortel->originSkin(), worn);
  EXPECT_EQ(p.vortel->chaosSkin(), nullptr);
  EXPECT_TRUE(worn->sceneObject().activeSelf());
  // The heading arrow's offset is the skin's.
  EXPECT_FALSE(p.vortel->references.pseudoObject->activeSelf());
}

TEST_F(VortelChaosTest, ThePullShrinksPropsAheadByTheirRequirementOncePerFrame) {
  struct Case {
    int requirement;
    float factor;
  };
  // The factor falls in a straight line from 0.96 at requirement 1 to 0.70 at 20. Requirement 10
  // lies 9/19 of the way, giving 0.96 - 0.1232 = 0.8368.
  const Case cases[] = {{1, 0.96f}, {10, 0.96f - 0.26f * 9 / 19}, {20, 0.70f}};
  TestSupport::VortelParts p = Player();
  p.vortel->SetLevel(20, false, 0);
  std::vector<Game::FallingObject*> props;
  float x = -6;
  for (const Case& c : cases) {
    props.push_back(MakeProp(c.requirement, c.requirement, {x, 0.5f, 12}));
    x += 6;
  }
  // Requirement 21 exceeds the vortel's level of 20, and this prop must keep its full scale.
  Game::FallingObject* tooBig = MakeProp(21, 21, {0, 0.5f, 25});
  // This frame runs before chaos starts. The checks below expect a single factor, so it must not
  // have shrunk the props.
  Step();
  p.vortel->SetVortelMode(EVortelMode::CHAOS);
  Step();
  for (std::size_t i = 0; i < props.size(); ++i)
    EXPECT_NEAR(props[i]->transform().localScale().x, cases[i].factor, 1e-4f) << cases[i].requirement;
  EXPECT_FLOAT_EQ(tooBig->transform().localScale().x, 1.0f);
  Step();
  // The factor applies to the current scale, so a second frame compounds it: 0.96 * 0.96 = 0.9216.
  EXPECT_NEAR(props[0]->transform().localScale().x, 0.96f * 0.96f, 1e-4f);
}

class VortelDeathTest : public TestSupport::VortelTest {
 protected:
  void SetUp() override {
    VortelTest::SetUp();
    // Registering the vortel as a template lets the tests obtain it through Addressables, so its
    // death can be followed up to the release of that instance.
    Engine::Templates::Register("Test/Vortel", [] { return &MakeVortel(false).vortel->sceneObject(); });
  }
  void TearDown() override {
    Engine::Templates::Unregister("Test/Vortel");
    VortelTest::TearDown();
  }
  Vortel* Spawn() {
    auto op = Engine::Addressables::InstantiateAsync("Test/Vortel");
    // The instantiation is asynchronous, and its result is read after two frames.
    Step(2);
    return op->Result().Get()->GetComponent<Vortel>();
  }
};

TEST_F(VortelDeathTest, AnEatenVortelSinksForTwoSecondsThenIsReleased) {
  Vortel* vortel = Spawn();
  vortel->SetLevel(10, false, 0);
  // Unlike the raw pointer, this reference turns false once the vortel is gone. The test asserts
  // it before touching the vortel again.
  Engine::Ref<Vortel> ref = vortel;
  vortel->RepairDie();
  EXPECT_FALSE(vortel->references.models->sceneObject().activeSelf());
  EXPECT_FALSE(vortel->references.skinTransform->sceneObject().activeSelf());
  EXPECT_FALSE(vortel->references.directionTransform->sceneObject().activeSelf());
  EXPECT_TRUE(vortel->references.killParticles->isPlaying());
  Step(60);
  ASSERT_TRUE(ref);
  // After one of the two seconds the vortel is already more than halfway down its one-unit sink,
  // and it does not yet count as dead.
  EXPECT_LT(vortel->transform().localPosition().y, -0.5f);
  EXPECT_FALSE(vortel->IsDead());
  // This makes 119 frames in total, one short of two seconds, so the vortel must still exist. The
  // two frames that follow take it past the end.
  Step(59);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(vortel->transform().localPosition().y, -1.0f, 0.01f);
  EXPECT_EQ(vortel->references.crown->references.crownTransform->localScale(), Vector3::one());
  Step(2);
  EXPECT_FALSE(ref);
}

TEST_F(VortelDeathTest, DieReleasesTheInstanceAndTheLocationReadsZero) {
  Vortel* vortel = Spawn();
  vortel->transform().SetPosition({4.25f, 0, 7});
  EXPECT_EQ(vortel->GetLocaltionStr(), "4.25,7");
  Engine::Ref<Vortel> ref = vortel;
  vortel->Die(false);
  // The object goes away with the next frame, so it can still be asked for its state here. A dead
  // vortel reports its location as the origin, not the place where it died.
  EXPECT_TRUE(vortel->IsDead());
  EXPECT_EQ(vortel->GetLocaltionStr(), "0,0");
  Step();
  EXPECT_FALSE(ref);
}

class VortelLayerTest : public TestSupport::VortelTest {};

// Stands in for the bot service with an answer the test can switch.
struct AIBotSwitch final : Service::AIBot::IAIBotService {
  bool on = false;
  bool IsValidate() override { return on; }
};

TEST_F(VortelLayerTest, ABotsPipeMeshesAreConvexUnlessTheAIBotSwitchIsOn) {
  struct Case {
    bool bound, on, player;
    bool convex;
  };
  // Three things must hold together before a mesh stops being convex: the service is bound, it
  // answers yes, and the vortel is a bot. Each of the other rows breaks at least one of them.
  const Case cases[] = {
      {false, false, false, true}, {true, false, false, true}, {true, true, false, false}, {true, true, true, true}};
  for (const Case& c : cases) {
    Shared::Core::IoC::Container local;
    auto aiBot = std::make_shared<AIBotSwitch>();
    aiBot->on = c.on;
    if (c.bound) local.BindInstance<AIBotSwitch, Service::AIBot::IAIBotService>(aiBot, "Service.AIBot.AIBotService");
    Shared::Core::IoC::IoCExtensions::SetInstance(&local);
    Engine::SceneObject* root = Engine::SceneObject::Create("Vortel");
    // The object stays inactive until its fields are filled in, because the meshes are set up on
    // activation, which must already see the player flag and the collider list.
    root->SetActive(false);
    Engine::SceneObject* pipe = Child("Pipe", &root->transform());
    auto* mesh = pipe->AddComponent<Engine::MeshCollider>();
    mesh->SetConvex(true);  // the player's stays as authored
    auto* vortel = root->AddComponent<Vortel>();
    vortel->_isMainPlayer = c.player;
    vortel->references.colliderObjects = {pipe};
    root->SetActive(true);
    EXPECT_EQ(mesh->convex(), c.convex) << c.bound << c.on << c.player;
    // The local container dies with this iteration, so the fixture's container is put back before
    // that happens and before the vortel is discarded.
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
    Discard({vortel});
  }
}

TEST_F(VortelLayerTest, EachIndexPutsTriggersOnItsEnterLayerAndThePipeOnItsAlternateLayer) {
  for (int index : {0, 3, 6}) {
    TestSupport::VortelParts p = MakeVortel(index == 0);
    p.vortel->SetVortelLayerIndex(index);
    // An index owns a group of three layers starting at 9. Index 3 enters on 18 and uses 19 as its
    // alternate, while the exit layer is 8 for all of the indices tried.
    const int enter = 9 + 3 * index;
    EXPECT_EQ(p.trigger->sceneObject().layer(), enter);
    EXPECT_EQ(p.core->sceneObject().layer(), enter);
    EXPECT_EQ(p.trigger->layerOnEnter(), enter);
    EXPECT_EQ(p.trigger->references.layerOnEnter, "Vortel" + std::to_string(index));
    EXPECT_EQ(p.trigger->layerOnExit(), 8);
    for (Engine::SceneObject* o : {p.pipe, &p.slimeCore->sceneObject(), &p.pipeBottom->sceneObject()})
      EXPECT_EQ(o->layer(), enter + 1) << o->name();
    // Only the objects themselves move.
    EXPECT_EQ(p.vortel->sceneObject().layer(), 0);
    Discard({p.vortel});
  }
}

}  // namespace
