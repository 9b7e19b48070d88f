/*
 * Checks the collision layers in three steps: names resolve to the right numbers, the matrix of
 * which layers meet follows a table, and a physics run shows the outcome on falling props. A
 * prop's layer decides its fate: on ON_GROUND it stands on the ground, while on a vortel's layer
 * it falls through the ground and is held by that vortel's pipe alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/LayerMask.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Scripts/Define/Layers.h"

using Game::Layers;

namespace {

class ProjectLayersTest : public TestSupport::ContentTest {
 protected:
  // A unit box with a body, resting on the ground's top at x.
  static Engine::SceneObject* Prop(const std::string& name, float x, int layer) {
    Engine::BoxCollider* box = MakeBox(name, {x, 0.5f, 0.0f}, Engine::Vector3::one(), layer);
    AddBody(box);
    return &box->sceneObject();
  }
};

TEST_F(ProjectLayersTest, EveryGameLayerIsNamedWithoutARefusal) {
  // Checked before any lookup, so an error found here comes from setting up the layers and not
  // from the test's own calls.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
  struct Case {
    const char* name;
    int layer;
  };
  // For the numbered vortel layers the table samples the two ends, 0 and 6, in each of the three
  // families.
  const Case cases[] = {
      {"Default", Layers::DEFAULT},
      {"X4Map", Layers::X4_MAP},
      {"CarBody", Layers::CARBODY},
      {"Mask", Layers::MASK},
      {"OnGround", Layers::ON_GROUND},
      {"Vortel0", Layers::VORTEL0},
      {"AlternateVortel0", Layers::ALTERNATE_VORTEL0},
      {"InVortel0", Layers::IN_VORTEL0},
      {"Vortel6", Layers::VORTEL6},
      {"AlternateVortel6", Layers::ALTERNATE_VORTEL6},
      {"InVortel6", Layers::IN_VORTEL6},
      {"InGameAds", Layers::IN_GAME_ADS},
      {"InvisibleWall", Layers::INVISIBLE_WALL},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::LayerMask::NameToLayer(c.name), c.layer) << c.name;
}

// Each row names two layers, whether they must meet, and the reason, which is printed when the row
// fails.
TEST_F(ProjectLayersTest, TheMatrixKeepsTheSwallowingRules) {
  struct Case {
    int a;
    int b;
    bool meet;
    const char* why;
  };
  const Case cases[] = {
      {Layers::ON_GROUND, Layers::DEFAULT, true, "a prop at rest stands on the ground"},
      {Layers::ON_GROUND, Layers::ON_GROUND, true, "and on other props"},
      {Layers::ON_GROUND, Layers::VORTEL0, true, "the player's swallow trigger sees it"},
      {Layers::ON_GROUND, Layers::VORTEL6, true, "every bot's swallow trigger sees it"},
      {Layers::ON_GROUND, Layers::ALTERNATE_VORTEL3, false, "no pipe touches a prop at rest"},
      {Layers::ON_GROUND, Layers::INVISIBLE_WALL, true, "walls keep resting props on the map"},
      {Layers::VORTEL2, Layers::DEFAULT, false, "a prop taken in falls through the ground"},
      {Layers::VORTEL2, Layers::X4_MAP, false, "and through the map's other colliders"},
      {Layers::VORTEL2, Layers::VORTEL2, true, "it stays inside its vortel's swallow trigger"},
      {Layers::VORTEL2, Layers::ALTERNATE_VORTEL2, true, "its vortel's pipe holds it"},
      {Layers::VORTEL2, Layers::IN_VORTEL2, true, "down to the parts inside the pipe"},
      {Layers::VORTEL2, Layers::ALTERNATE_VORTEL3, false, "another vortel's pipe lets it pass"},
      {Layers::VORTEL2, Layers::IN_VORTEL0, false, "as do the parts inside another pipe"},
      {Layers::VORTEL0, Layers::VORTEL5, true, "a vortel's core sees the other vortels"},
      {Layers::ALTERNATE_VORTEL0, Layers::ALTERNATE_VORTEL1, false, "pipes of two vortels never collide"},
      {Layers::ALTERNATE_VORTEL4, Layers::DEFAULT, false, "a pipe never catches on the ground"},
      {Layers::VORTEL1, Layers::INVISIBLE_WALL, false, "walls are only for the steering's rays"},
  };
  for (const Case& c : cases) {
    // The engine reports whether a pair is ignored, so the answer is negated to compare it with
    // meet.
    EXPECT_EQ(!Engine::Physics::GetIgnoreLayerCollision(c.a, c.b), c.meet) << c.a << "/" << c.b << ": " << c.why;
    // Asks the project's own table with the two layers swapped, so each row also covers the
    // mirrored pair.
    EXPECT_EQ(Content::ProjectLayers::Collide(c.b, c.a), c.meet) << c.b << "/" << c.a << " symmetric";
  }
}

// Which colliders a trigger heard enter and leave, by object name.
class TriggerLog : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.TriggerLog")
 public:
  // Names are kept in the order they arrive, so a test can check the sequence and spot a repeat.
  std::vector<std::string> entered;
  std::vector<std::string> left;
  void OnTriggerEnter(Engine::Collider& other) override { entered.push_back(other.sceneObject().name()); }
  void OnTriggerExit(Engine::Collider& other) override { left.push_back(other.sceneObject().name()); }
};

TEST_F(ProjectLayersTest, APropTakenInFallsIntoItsOwnVortelOnly) {
  MakeGround(Layers::DEFAULT);
  // Vortel 0: the floor of its pipe 5 below the ground, and its swallow trigger around the opening.
  MakeBox("pipe0", {0.0f, -6.0f, 0.0f}, {10.0f, 1.0f, 10.0f}, Layers::ALTERNATE_VORTEL0);
  // Centred at -2 and 8 high, it spans y from -6 to 2 and x from -5 to 5, so all three props start
  // inside it.
  Engine::BoxCollider* trigger = MakeBox("trigger0", {0.0f, -2.0f, 0.0f}, {10.0f, 8.0f, 10.0f}, Layers::VORTEL0);
  trigger->SetIsTrigger(true);
  auto* heard = trigger->sceneObject().AddComponent<TriggerLog>();

  // The props stand 3 apart and are 1 wide, so they do not touch each other and only their layers
  // make the difference.
  Engine::SceneObject* resting = Prop("resting", 3.0f, Layers::ON_GROUND);
  Engine::SceneObject* swallowed = Prop("swallowed", 0.0f, Layers::VORTEL0);
  Engine::SceneObject* foreign = Prop("foreign", -3.0f, Layers::VORTEL1);
  Steps(100);

  EXPECT_NEAR(resting->transform().position().y, 0.5f, 0.05f);
  // The pipe's floor is 1 high around y = -6, so its top is at -5.5, and a unit box resting there
  // has its centre at -5.
  EXPECT_NEAR(swallowed->transform().position().y, -5.0f, 0.05f) << "held by its own vortel's pipe";
  // The floor's underside is at -6.5, so a centre below -7 means the whole box has passed through
  // it.
  EXPECT_LT(foreign->transform().position().y, -7.0f) << "another vortel's pipe let it pass";
  // The foreign prop is heard too, because a vortel's trigger layer meets the layers of the other
  // vortels.
  EXPECT_EQ(heard->entered, (std::vector<std::string>{"resting", "swallowed", "foreign"}));
  // The swallowed prop comes to rest with its underside at -5.5, still above the trigger's lower
  // edge at -6, while the foreign one falls out below.
  EXPECT_EQ(heard->left, (std::vector<std::string>{"foreign"})) << "the swallowed prop never left the trigger";
}

}  // namespace
