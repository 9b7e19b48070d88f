/*
 * Follows a prop and a rival through a vortel by making the trigger contacts by hand. Entering the
 * swallow trigger moves a prop to the vortel's layer and sets it falling; a contact with the slime
 * core or the pipe bottom pays for it once, and its disposal follows a second later. The core, in
 * turn, eats smaller rivals in reach and announces the death. Each test sets the layer index and
 * level that its contacts depend on first, because a contact is judged at the moment it is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/View/Controller/FallingObjects/DestroyableFallingObject.h"
#include "Scripts/View/Manager/ELevelState.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "VortelFixture.h"

namespace {

using Engine::Vector3;
using Game::FallingObject;
using Game::FallingObjectBehaviour;
using Game::Vortel;

// Props stand clear of the hand-built vortels, so only the contacts a test makes reach them.
constexpr Vector3 kAside{60, 0.5f, 0};

// The engine delivers trigger callbacks through the behaviour base; the tests do the same.
void Enter(Engine::Behaviour* b, Engine::Collider& other) { b->OnTriggerEnter(other); }
void Stay(Engine::Behaviour* b, Engine::Collider& other) { b->OnTriggerStay(other); }
void Exit(Engine::Behaviour* b, Engine::Collider& other) { b->OnTriggerExit(other); }

class SwallowTriggerTest : public TestSupport::VortelTest {};

TEST_F(SwallowTriggerTest, APropIsTakenInOnlyByAVortelBigEnoughForItsOwnKindOfRequirement) {
  struct Case {
    const char* name;
    bool player;
    int level;
    // The player is measured against the first number and bots against the second. Each row makes
    // the other number give the opposite answer where the two could be mixed up: a level 5 player
    // takes a 5/20 prop, a level 5 bot a 20/5 one.
    int requirement, botRequirement;
    bool corked;
    // 8 is the ground layer and 12 belongs to the vortel with index 1, so a prop starting on 12 is
    // already another's.
    int startLayer;
    bool takenIn;
  };
  const Case cases[] = {
      {"player, equal", true, 5, 5, 20, false, 8, true},
      {"player, one short", true, 5, 6, 1, false, 8, false},
      {"bot by its own requirement", false, 5, 20, 5, false, 8, true},
      {"bot, one short", false, 5, 1, 6, false, 8, false},
      {"corked", true, 20, 1, 1, true, 8, false},
      {"taken by another vortel", true, 20, 1, 1, false, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::VortelParts p = MakeVortel(c.player);
    // Index 0 maps to layer 9, the layer expected below for a prop that was taken in.
    p.vortel->SetVortelLayerIndex(0);
    p.vortel->SetLevel(c.level, false, 0);
    p.vortel->Corked = c.corked;
    FallingObject* prop = MakeProp(c.requirement, c.botRequirement, kAside);
    Step();
    // Moved after the step, so the prop has already woken on the ground layer.
    prop->sceneObject().SetLayer(c.startLayer);
    Engine::Collider& collider = *prop->GetComponent<Engine::Collider>();
    Enter(p.trigger, collider);
    EXPECT_EQ(prop->sceneObject().layer(), c.takenIn ? 9 : c.startLayer);
    EXPECT_EQ(prop->IsFalling(), c.takenIn);
    // Staying counts again: a vortel that grew takes in what it had to leave.
    if (!c.takenIn && c.startLayer == 8 && !c.corked) {
      // Level 20 covers both refused requirements of 6. The corked and already taken cases are
      // left out, since size is not what held them back.
      p.vortel->SetLevel(20, false, 0);
      Stay(p.trigger, collider);
      EXPECT_EQ(prop->sceneObject().layer(), 9);
    }
    Discard({p.vortel, prop});
  }
}

TEST_F(SwallowTriggerTest, LeavingHandsThePropBackToTheGroundEvenFromACorkedVortel) {
  TestSupport::VortelParts p = MakeVortel(true);
  // Index 2 gives layer 9 + 3 * 2 = 15.
  p.vortel->SetVortelLayerIndex(2);
  p.vortel->SetLevel(3, false, 0);
  FallingObject* prop = MakeProp(1, 1, kAside);
  Step();
  Engine::Collider& collider = *prop->GetComponent<Engine::Collider>();
  Enter(p.trigger, collider);
  ASSERT_EQ(prop->sceneObject().layer(), 15);
  // The cork goes on only after the prop is inside: it bars taking in, but must not trap a prop
  // that leaves.
  p.vortel->Corked = true;
  Exit(p.trigger, collider);
  EXPECT_EQ(prop->sceneObject().layer(), 8);
  EXPECT_FALSE(prop->IsFalling());
}

class PaymentTest : public TestSupport::VortelTest {
 protected:
  // A player's vortel of `level`, its trigger contacts made by hand.
  TestSupport::VortelParts Eater(int level, bool player = true) {
    TestSupport::VortelParts p = MakeVortel(player);
    // Player and bot get different indices, hence different layers, so both can act on one prop in
    // the same test.
    p.vortel->SetVortelLayerIndex(player ? 0 : 1);
    p.vortel->SetLevel(level, false, 0);
    return p;
  }
};

TEST_F(PaymentTest, APropIsPaidOnceAtItsFirstScoringContactAndDisposedOfASecondLater) {
  struct Case {
    const char* name;
    // Picks the first scoring contact: entering the slime core, or leaving the pipe bottom. The
    // second contact, if there is one, is the other kind.
    bool slimeCoreFirst;
    bool secondContact;
    bool twoBehaviours;
  };
  const Case cases[] = {
      {"slime core", true, false, false},
      {"pipe bottom left", false, false, false},
      {"slime core, then pipe bottom within the second", true, true, false},
      {"pipe bottom, then slime core", false, true, false},
      {"two behaviours on the prop", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::VortelParts p = Eater(3);
    FallingObject* prop = MakeProp(2, 2, kAside);
    if (c.twoBehaviours) prop->sceneObject().AddComponent<Game::DestroyableFallingObject>();
    Step();
    // The reference turns false once the object is destroyed, so it can be asked after the prop
    // pointer has gone stale.
    Engine::Ref<Engine::SceneObject> alive = &prop->sceneObject();
    std::vector<FallingObjectBehaviour*> behaviours = prop->GetComponents<FallingObjectBehaviour>();
    // Every behaviour on the prop hears the contact, as with a real collision. With two of them,
    // one touch reaches the payment code twice.
    auto contact = [&](bool slimeCore) {
      for (FallingObjectBehaviour* b : behaviours) {
        if (slimeCore)
          Enter(b, *p.slimeCore);
        else
          Exit(b, *p.pipeBottom);
      }
    };
    for (FallingObjectBehaviour* b : behaviours) Enter(b, *p.trigger->GetComponent<Engine::Collider>());
    // The vortel lists behaviours, not props, so a prop with two of them fills two entries.
    EXPECT_EQ(p.vortel->eatingObjects().size(), behaviours.size());
    contact(c.slimeCoreFirst);
    if (c.secondContact) contact(!c.slimeCoreFirst);
    // The prop requires 2 and brings 2. A second payment, from the other contact or the other
    // behaviour, would push the score past that.
    EXPECT_EQ(p.vortel->currentScore(), 2);
    EXPECT_TRUE(prop->isPaid());
    // At 1/60 s a frame, 58 frames are about 0.97 s and the four after them reach about 1.03 s, so
    // the two checks stand on either side of the one-second delay.
    Step(58);
    EXPECT_TRUE(alive) << "disposed of before its second";
    Step(4);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(p.vortel->eatingObjects().empty());
    Discard({p.vortel});
  }
}

TEST_F(PaymentTest, AVortelBelowTheRequirementNeitherPaysNorUnlists) {
  TestSupport::VortelParts p = Eater(2);
  FallingObject* prop = MakeProp(3, 3, kAside);
  Step();
  Enter(prop, *p.trigger->GetComponent<Engine::Collider>());
  EXPECT_TRUE(p.vortel->eatingObjects().empty()) << "too big to be listed";
  // Even a direct scoring contact pays nothing while the level, 2, is below the requirement of 3.
  Enter(prop, *p.slimeCore);
  EXPECT_EQ(p.vortel->currentScore(), 0);
  EXPECT_FALSE(prop->isPaid());
}

TEST_F(PaymentTest, AnInactiveBehaviourIsPaidForButSchedulesNoDisposal) {
  TestSupport::VortelParts p = Eater(3);
  FallingObject* prop = MakeProp(1, 1, kAside);
  Step();
  // Disabled, yet still reached by the direct call below: the payment goes through, but the
  // delayed disposal is not started.
  prop->SetEnabled(false);
  Enter(prop, *p.slimeCore);
  EXPECT_EQ(p.vortel->currentScore(), 1);
  Engine::Ref<Engine::SceneObject> alive = &prop->sceneObject();
  // Two seconds, twice the usual delay, and the prop is still there.
  Step(120);
  EXPECT_TRUE(alive);
}

TEST_F(PaymentTest, AnotherVortelListingThePropDropsItWhenItsDisposalIsReported) {
  TestSupport::VortelParts payer = Eater(3);
  TestSupport::VortelParts other = Eater(3, false);
  FallingObject* prop = MakeProp(1, 1, kAside);
  Step();
  Enter(prop, *payer.trigger->GetComponent<Engine::Collider>());
  // Both vortels now list the same prop. The payment clears it from the payer's list alone; the
  // bot keeps its entry until the disposal.
  Enter(prop, *other.trigger->GetComponent<Engine::Collider>());
  Enter(prop, *payer.slimeCore);
  EXPECT_TRUE(payer.vortel->eatingObjects().empty());
  EXPECT_EQ(other.vortel->eatingObjects().size(), 1u);
  // The other vortel's contact only unlists the prop: it was paid for already.
  Step(62);
  EXPECT_TRUE(other.vortel->eatingObjects().empty());
  EXPECT_EQ(other.vortel->currentScore(), 0);
}

// Three props, one per outcome: listed and small enough, listed but grown too big, and never
// listed. Only the first may be spun.
TEST_F(PaymentTest, EachPhysicsStepSpinsTheListedPropsTheVortelMayTake) {
  TestSupport::VortelParts p = Eater(3);
  p.vortel->betterEatingData.AttractionTorque = 50;
  p.vortel->betterEatingData.AttractionMagnitude = 100;
  FallingObject* listed = MakeProp(3, 3, kAside);
  // The props stand five units apart, so none can touch another and pick up spin that way.
  FallingObject* tooBig = MakeProp(1, 1, kAside + Vector3{5, 0, 0});
  FallingObject* unlisted = MakeProp(1, 1, kAside + Vector3{10, 0, 0});
  Step();
  Enter(listed, *p.trigger->GetComponent<Engine::Collider>());
  Enter(tooBig, *p.trigger->GetComponent<Engine::Collider>());
  tooBig->SetSizeRequired(4);  // grown past the vortel after it was listed
  const Vector3 before = listed->rigidbody()->velocity();
  // One frame of 0.02 s is enough for the torque to show.
  Step(1, 0.02f);
  EXPECT_GT(listed->rigidbody()->angularVelocity().y, 0.1f);
  EXPECT_NEAR(tooBig->rigidbody()->angularVelocity().y, 0, 1e-4f);
  EXPECT_NEAR(unlisted->rigidbody()->angularVelocity().y, 0, 1e-4f);
  // Steering never records a movement, so the pull toward the centre is nil.
  EXPECT_NEAR(listed->rigidbody()->velocity().x, before.x, 1e-4f);
}

class VortelCoreTest : public TestSupport::VortelTest {};

// The eater must be of a higher level, and the distance strictly inside its reach: at level 6 a
// rival 5.9 away is eaten and one at 6.0 is not. Equal levels leave both alive even at distance 0.
TEST_F(VortelCoreTest, ASmallerRivalIsEatenOnlyWithinTheEatersRadius) {
  struct Case {
    int eaterLevel, victimLevel;
    float distance;
    bool victimAlreadyEaten;
    bool eaten;
  };
  const Case cases[] = {
      {6, 5, 5.9f, false, true},  {6, 5, 6.0f, false, false}, {5, 5, 0.0f, false, false},
      {5, 6, 0.0f, false, false}, {6, 1, 0.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.eaterLevel << " eats " << c.victimLevel << " at " << c.distance);
    TestSupport::VortelParts eater = MakeVortel(false, {0, 0, 0});
    TestSupport::VortelParts victim = MakeVortel(false, {c.distance, 0, 0});
    eater.vortel->SetLevel(c.eaterLevel, false, 0);
    victim.vortel->SetLevel(c.victimLevel, false, 0);
    victim.vortel->SetIsBeingEaten(c.victimAlreadyEaten);
    std::vector<std::pair<Vortel*, Vortel*>> deaths;
    // The token keeps the subscription for this case only; the next case must not write into a
    // list that has gone out of scope.
    auto token = Vortel::OnGlobalDeath().Scoped([&](Vortel* a, Vortel* b) { deaths.emplace_back(a, b); });
    Stay(eater.core, *victim.trigger->GetComponent<Engine::Collider>());
    EXPECT_EQ(victim.vortel->IsBeingEaten(), c.eaten || c.victimAlreadyEaten);
    EXPECT_EQ(eater.vortel->currentScore(), c.eaten ? 10 : 0);
    EXPECT_EQ(deaths.size(), c.eaten ? 1u : 0u);
    // A vortel once marked is eaten once.
    Stay(eater.core, *victim.trigger->GetComponent<Engine::Collider>());
    EXPECT_EQ(eater.vortel->currentScore(), c.eaten ? 10 : 0);
    Discard({eater.vortel, victim.vortel});
  }
}

TEST_F(VortelCoreTest, ThePlayersMatchIsLostBeforeTheEaterIsPaidThenTheDeathIsAnnounced) {
  Engine::SceneObject* holder = Engine::SceneObject::Create("LevelManager");
  auto* match = holder->AddComponent<Game::LevelManager>();
  // The match has to be running for the loss to change its state.
  match->SetLevelState(Game::ELevelState::PLAYING);
  TestSupport::VortelParts bot = MakeVortel(false);
  TestSupport::VortelParts player = MakeVortel(true, {1, 0, 0});
  bot.vortel->SetLevel(6, false, 0);
  player.vortel->SetLevel(2, false, 0);
  std::vector<std::string> order;
  auto states = Game::LevelManager::OnLevelStateChanged().Scoped([&](Game::ELevelState s) {
    // The score is read inside the handler, so 0 here proves that the state changed before the
    // eater was paid; the death text must then already carry 10.
    if (s == Game::ELevelState::EATEN) order.push_back("EATEN with " + std::to_string(bot.vortel->currentScore()));
  });
  auto deaths = Vortel::OnGlobalDeath().Scoped([&](Vortel* eater, Vortel* victim) {
    order.push_back("death " + eater->sceneObject().name() + " " + victim->sceneObject().name() + " " +
                    std::to_string(eater->currentScore()));
  });
  Stay(bot.core, *player.trigger->GetComponent<Engine::Collider>());
  EXPECT_EQ(order, (std::vector<std::string>{"EATEN with 0", "death Bot Player 10"}));
  EXPECT_EQ(match->GetLevelState(), Game::ELevelState::EATEN);
}

}  // namespace
