/*
 * Checks that trigger and collision callbacks stay right for touching pairs whose objects are
 * asleep. Listeners on both objects write each callback as text into one shared log; a test brings
 * a pair to rest, empties the log, changes something, steps and compares the log with the exact
 * expected sequence. The tests cover pairs that stay asleep, pairs of which one is woken, pairs
 * that end, and pairs that gain a listener late.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Engine/Physics/Collision.h"

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

// Records "object:Callback:other" for every trigger and collision callback, and the contacts of
// the last collision stay.
class PairListener : public Behaviour {
  ENGINE_COMPONENT("Test.PairListener")
 public:
  // One log for all listeners, so the order of calls across different objects can be compared as
  // well. It is static and outlives each test.
  static Calls& All() {
    static Calls calls;
    return calls;
  }
  // Stays -1 until a collision stay arrives, which tells "never called" from "called with no
  // contacts".
  int lastStayContacts = -1;

  void OnTriggerEnter(Collider& other) override { Note("OnTriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("OnTriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("OnTriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override { Note("OnCollisionEnter", *c.collider); }
  void OnCollisionStay(const Collision& c) override {
    Note("OnCollisionStay", *c.collider);
    lastStayContacts = c.contactCount();
  }
  void OnCollisionExit(const Collision& c) override { Note("OnCollisionExit", *c.collider); }

 private:
  // A stay heard by the ground about the box reads "ground:OnCollisionStay:box".
  void Note(const char* what, const Collider& other) { All().push_back(name() + ":" + what + ":" + other.name()); }
};

// Touching pairs between sleeping or static objects are kept from step to step without Bullet
// looking at them again; they must still last, start and end as pairs of awake objects do.
class SleepingPairsTest : public TestSupport::PhysicsTest {
 protected:
  // Drops whatever an earlier test left in the static log.
  void SetUp() override { PairListener::All().clear(); }
  // Reading also empties the log, so each comparison sees only the calls made since the previous
  // one.
  static Calls Take() {
    Calls out = PairListener::All();
    PairListener::All().clear();
    return out;
  }
  static Calls WithoutStays(Calls calls) {
    // Drops entries with "Stay" anywhere in the text, so object names used with this must not
    // contain that word.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& c) { return c.find("Stay") != std::string::npos; }),
                calls.end());
    return calls;
  }
  // A box asleep on the ground; `zone` puts a weightless box asleep inside a static trigger
  // instead. Both sides listen unless told otherwise.
  void MakeSleepingPair(bool zone, bool listening = true) {
    if (zone) {
      other = MakeBox("zone", Vector3::zero(), {3.0f, 3.0f, 3.0f});
      other->SetIsTrigger(true);
    } else {
      other = MakeGround();
    }
    // Listeners are added before the settling steps, so the enter calls and early stays land in
    // the log and are thrown away by the Take at the end.
    if (listening) other->sceneObject().AddComponent<PairListener>();
    // In the zone, which spans -1.5 to 1.5, the box sits at the centre; on the ground its half
    // height of 0.5 makes it start in contact.
    box = MakeBox("box", {0.0f, zone ? 0.0f : 0.5f, 0.0f});
    body = AddBody(box);
    // A trigger holds nothing up, so inside a zone the box would fall out before it could sleep.
    body->SetUseGravity(!zone);
    if (listening) box->sceneObject().AddComponent<PairListener>();
    otherObject = &other->sceneObject();
    boxObject = &box->sceneObject();
    Steps(150);
    ASSERT_TRUE(body->IsSleeping());
    Take();
  }
  void DestroyPair() {
    // Goes through the Refs because a case may already have destroyed a collider. The final Take
    // removes exit calls caused by the clean-up, so they do not show up in the next case.
    DestroyImmediate(otherObject.Get());
    DestroyImmediate(boxObject.Get());
    Take();
  }

 public:
  // The cases below act on these.
  BoxCollider* other = nullptr;
  BoxCollider* box = nullptr;
  Rigidbody* body = nullptr;
  // Refs to the objects, which outlive the box collider in the case that destroys just that
  // component.
  Ref<SceneObject> otherObject;
  Ref<SceneObject> boxObject;
};

TEST_F(SleepingPairsTest, AHeardPairHearsAStayEveryStepWhileAsleepWithItsContacts) {
  MakeSleepingPair(false);
  auto* listener = box->sceneObject().GetComponent<PairListener>();
  // Resets the count left by settling, so a positive value below must come from a stay sent while
  // asleep.
  listener->lastStayContacts = -1;
  Steps(3);
  EXPECT_TRUE(body->IsSleeping());
  Calls stays;
  // Two calls per step, the ground's first, as it was created first: six entries after three
  // steps.
  for (int i = 0; i < 3; ++i) stays.insert(stays.end(), {"ground:OnCollisionStay:box", "box:OnCollisionStay:ground"});
  EXPECT_EQ(Take(), stays);
  EXPECT_GT(listener->lastStayContacts, 0);
}

// With one box awake, its pair is processed anew while the other's is kept from before. The log
// must not show the difference: the pair of the first box comes first whichever of them is awake.
TEST_F(SleepingPairsTest, StaysOfStoredAndOfProcessedPairsComeInCreationOrder) {
  MakeGround()->sceneObject().AddComponent<PairListener>();
  std::array<Rigidbody*, 2> bodies{};
  for (std::size_t i = 0; i < 2; ++i) {
    BoxCollider* b = MakeBox(i == 0 ? "first" : "second", {i == 0 ? -2.0f : 2.0f, 0.5f, 0.0f});
    b->sceneObject().AddComponent<PairListener>();
    bodies[i] = AddBody(b);
  }
  const Calls stays{"ground:OnCollisionStay:first", "first:OnCollisionStay:ground", "ground:OnCollisionStay:second",
                    "second:OnCollisionStay:ground"};
  // Either box woken while the other sleeps on.
  for (std::size_t pushed = 0; pushed < 2; ++pushed) {
    SCOPED_TRACE(pushed);
    // Long enough for both to fall asleep, again on the second round after the first box was
    // pushed.
    Steps(200);
    ASSERT_TRUE(bodies[0]->IsSleeping() && bodies[1]->IsSleeping());
    Take();
    // A small push, enough to wake the box without ending its contact with the ground.
    bodies[pushed]->AddForce({0.3f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_FALSE(bodies[pushed]->IsSleeping());
    EXPECT_TRUE(bodies[1 - pushed]->IsSleeping());
    EXPECT_EQ(Take(), stays);
  }
}

TEST_F(SleepingPairsTest, PairsOfSleepingObjectsEndAndLastAsAwakeOnesDo) {
  struct Case {
    const char* what;
    bool zone;
    // Gets the fixture as a SleepingPairsTest&, a base of the test's own class, so the members
    // used through it have to be public.
    std::function<void(SleepingPairsTest&)> act;
    // An empty list means the pair lasts: pushing or slightly growing the box must give neither an
    // exit nor a second enter.
    Calls calls;  // after the act, stays left out
  };
  // Both sides hear the end. When the box's collider is destroyed, the case expects the ground's
  // call alone.
  const Calls groundExits{"ground:OnCollisionExit:box", "box:OnCollisionExit:ground"};
  const Case cases[] = {
      {"ground disabled", false, [](SleepingPairsTest& t) { t.other->SetEnabled(false); }, groundExits},
      {"ground moved away", false,
       [](SleepingPairsTest& t) {
         t.other->transform().SetPosition({0.0f, -10.0f, 0.0f});
       },
       groundExits},
      {"box moved to a layer that ignores the ground", false,
       [](SleepingPairsTest& t) {
         // The matrix entry alone changes nothing for the box; the pair ends once the box moves to
         // layer 8.
         Physics::IgnoreLayerCollision(8, 0);
         t.box->sceneObject().SetLayer(8);
       },
       groundExits},
      {"collision matrix changed", false, [](SleepingPairsTest&) { Physics::IgnoreLayerCollision(0, 0); }, groundExits},
      {"box collider destroyed",
       false,
       [](SleepingPairsTest& t) { DestroyImmediate(t.box); },
       {"ground:OnCollisionExit:box"}},
      {"box pushed along the ground",
       false,
       [](SleepingPairsTest& t) {
         t.body->AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
       },
       {}},
      {"box collider resized", false, [](SleepingPairsTest& t) { t.box->SetSize(Vector3::one() * 1.02f); }, {}},
      {"zone moved away",
       true,
       [](SleepingPairsTest& t) {
         t.other->transform().SetPosition({10.0f, 0.0f, 0.0f});
       },
       {"zone:OnTriggerExit:box", "box:OnTriggerExit:zone"}},
      {"zone disabled",
       true,
       [](SleepingPairsTest& t) { t.other->SetEnabled(false); },
       {"zone:OnTriggerExit:box", "box:OnTriggerExit:zone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSleepingPair(c.zone);
    c.act(*this);
    Steps(3);
    EXPECT_EQ(WithoutStays(Take()), c.calls);
    // The matrix is global, so both entries are restored before the next case, whose box would
    // otherwise fall through its ground and never settle.
    Physics::IgnoreLayerCollision(8, 0, false);
    Physics::IgnoreLayerCollision(0, 0, false);
    DestroyPair();
  }
}

// The late listener is on the box alone, so one call per step is expected. It gets a stay and no
// enter, because the contact began before it arrived.
TEST_F(SleepingPairsTest, AListenerArrivingOnAPairNobodyHeardFindsItAsItIs) {
  for (bool zone : {false, true}) {
    SCOPED_TRACE(zone ? "trigger" : "collision");
    const std::string kind = zone ? "Trigger" : "Collision";
    MakeSleepingPair(zone, false);
    // Copied because it is still used after this pair is destroyed; the next one of the same kind
    // has the same name.
    const std::string self = other->name();
    box->sceneObject().AddComponent<PairListener>();
    Steps(1);
    EXPECT_EQ(Take(), (Calls{"box:On" + kind + "Stay:" + self}));
    // Adding a listener must not wake the body.
    EXPECT_TRUE(body->IsSleeping());
    other->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(WithoutStays(Take()), (Calls{"box:On" + kind + "Exit:" + self}));
    DestroyPair();

    // Woken and pushed while nobody heard it, the pair is still one pair.
    MakeSleepingPair(zone, false);
    body->AddForce({0.5f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    // In the zone the box drifts about 0.05 units in these five steps, far from leaving it.
    Steps(5);
    box->sceneObject().AddComponent<PairListener>();
    Steps(1);
    EXPECT_EQ(Take(), (Calls{"box:On" + kind + "Stay:" + self}));
    DestroyPair();

    // A pair that ended while nobody heard it is gone for a listener arriving later.
    MakeSleepingPair(zone, false);
    other->transform().SetPosition({0.0f, -10.0f, 10.0f});
    // The pair ends during these steps with nobody listening, so the newcomer must hear neither a
    // stay nor a late exit.
    Steps(3);
    box->sceneObject().AddComponent<PairListener>();
    Steps(2);
    EXPECT_TRUE(Take().empty());
    DestroyPair();
  }
}

}  // namespace
