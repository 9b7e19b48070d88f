/*
 * Takes trigger and collision pairs through enter, stay and exit and compares the callbacks, in
 * order, with expected lists. Every Listener writes to one static log, so the order across objects
 * can be checked as well as the calls themselves. Take returns the log and empties it, so a test
 * calls it after each phase to see new calls only. The log outlives a single test, which is why
 * SetUp clears it. Expected lists depend on the order in which objects are created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Engine/Physics/Collision.h"

using namespace Engine;

namespace {

using Calls = std::vector<std::string>;

// Records every trigger and collision callback as "object:Callback:other".
class Listener : public Behaviour {
  ENGINE_COMPONENT("Test.Listener")
 public:
  static Calls& All() {
    static Calls calls;
    return calls;
  }
  // Optional hooks that run after the call is noted, so a hook that changes the scene cannot lose
  // the record of the call that ran it.
  std::function<void(Collider&)> onTriggerStay;
  std::function<void(const Collision&)> onCollisionEnter;

  void OnTriggerEnter(Collider& other) override { Note("OnTriggerEnter", other); }
  void OnTriggerStay(Collider& other) override {
    Note("OnTriggerStay", other);
    if (onTriggerStay) onTriggerStay(other);
  }
  void OnTriggerExit(Collider& other) override { Note("OnTriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("OnCollisionEnter", *c.collider);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionStay(const Collision& c) override { Note("OnCollisionStay", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Note("OnCollisionExit", *c.collider); }

 private:
  void Note(const char* what, const Collider& other) { All().push_back(name() + ":" + what + ":" + other.name()); }
};

// Throws from its callback so that a test can check that other components still get theirs.
class Thrower : public Behaviour {
  ENGINE_COMPONENT("Test.Thrower")
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

class ContactEventsTest : public TestSupport::PhysicsTest {
 protected:
  void SetUp() override { Listener::All().clear(); }
  static Calls Take() {
    Calls out = Listener::All();
    Listener::All().clear();
    return out;
  }
  // A static trigger at the origin and a weightless body well away from it, both listening.
  void MakeZoneAndProp() {
    zone = MakeBox("zone", Vector3::zero(), {2.0f, 2.0f, 2.0f});
    zone->SetIsTrigger(true);
    zoneListener = zone->sceneObject().AddComponent<Listener>();
    prop = MakeBox("prop", {5.0f, 0.0f, 0.0f});
    AddBody(prop)->SetUseGravity(false);
    propListener = prop->sceneObject().AddComponent<Listener>();
    zoneObject = &zone->sceneObject();
    propObject = &prop->sceneObject();
  }
  // Held through Ref because a case may destroy the prop's object before the cleanup asks for it.
  // The raw pointers below carry no such information and are only good until their component is
  // destroyed.
  Ref<SceneObject> zoneObject;
  Ref<SceneObject> propObject;
  BoxCollider* zone = nullptr;
  BoxCollider* prop = nullptr;
  Listener* zoneListener = nullptr;
  Listener* propListener = nullptr;
};

TEST_F(ContactEventsTest, TriggerEnterStayOncePerStepAndExitReachBothObjects) {
  MakeZoneAndProp();
  // The zone spans x = -1 to 1 and the prop 4.5 to 5.5, so there is no pair yet.
  Steps(1);
  EXPECT_TRUE(Take().empty());

  prop->transform().SetPosition(Vector3::zero());
  Steps(1);
  EXPECT_EQ(Take(), (Calls{"zone:OnTriggerEnter:prop", "prop:OnTriggerEnter:zone"}));
  // One frame holding three fixed steps.
  Step(1, 3 * kStep);
  // Each of the three fixed steps gives one stay to each object, the zone first because it was
  // created first: 3 * 2 = 6 calls.
  EXPECT_EQ(Take(), (Calls{"zone:OnTriggerStay:prop", "prop:OnTriggerStay:zone", "zone:OnTriggerStay:prop",
                           "prop:OnTriggerStay:zone", "zone:OnTriggerStay:prop", "prop:OnTriggerStay:zone"}));
  // Frames without a fixed step call nothing.
  Step(1, 0.001f);
  EXPECT_TRUE(Take().empty());

  prop->transform().SetPosition({5.0f, 0.0f, 0.0f});
  // The second step shows that the exit is not repeated.
  Steps(2);
  EXPECT_EQ(Take(), (Calls{"zone:OnTriggerExit:prop", "prop:OnTriggerExit:zone"}));
}

// A kinematic body with a solid collider, moved step by step along a path (as the spline-driven
// props are), through a static trigger; the callbacks follow the objects' creation order.
TEST_F(ContactEventsTest, AKinematicSolidBodyMovedThroughAStaticTriggerEntersStaysAndExits) {
  // Both creation orders run, since the order decides who is called first.
  for (bool zoneFirst : {true, false}) {
    SCOPED_TRACE(zoneFirst ? "zone made first" : "mover made first");
    auto makeZone = [&] {
      zone = MakeBox("zone", Vector3::zero(), {2.0f, 2.0f, 2.0f});
      zone->SetIsTrigger(true);
      zone->sceneObject().AddComponent<Listener>();
    };
    auto makeMover = [&] {
      prop = MakeBox("mover", {-4.0f, 0.0f, 0.0f});
      Rigidbody* body = AddBody(prop);
      body->SetIsKinematic(true);
      body->SetUseGravity(false);
      prop->sceneObject().AddComponent<Listener>();
    };
    if (zoneFirst) {
      makeZone();
      makeMover();
    } else {
      makeMover();
      makeZone();
    }
    // Builds the expected pair of calls for one event, with the object created first in front.
    auto both = [&](const char* what) {
      const std::string z = std::string("zone:") + what + ":mover", m = std::string("mover:") + what + ":zone";
      return zoneFirst ? Calls{z, m} : Calls{m, z};
    };
    Rigidbody* body = prop->sceneObject().GetComponent<Rigidbody>();
    Calls seen;
    for (int i = 1; i <= 16; ++i) {  // 0.5 per step, from x = -4 to x = 4
      // The target is set before the step that carries it out. The boxes overlap while the mover's
      // centre is within 1 + 0.5 = 1.5 of the origin, so the path starts and ends clear of the
      // zone.
      body->MovePosition({-4.0f + 0.5f * static_cast<float>(i), 0.0f, 0.0f});
      Steps(1);
      for (std::string& call : Take()) seen.push_back(std::move(call));
    }
    // Two enters, two exits and at least one pair of stays make six. The exact number is left open
    // because at x = -1.5 and 1.5 the faces only touch.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(Calls(seen.begin(), seen.begin() + 2), both("OnTriggerEnter"));
    EXPECT_EQ(Calls(seen.end() - 2, seen.end()), both("OnTriggerExit"));
    const Calls stay = both("OnTriggerStay");
    // After the two enters, even indices belong to the object created first and odd ones to the
    // other.
    for (std::size_t i = 2; i + 2 < seen.size(); ++i) EXPECT_EQ(seen[i], stay[i % 2]) << "call " << i;
    Destroy(&zone->sceneObject());
    Destroy(&prop->sceneObject());
    // Destroy is deferred, so a frame has to pass before the next round builds its objects. Take
    // then drops whatever calls that frame made.
    Steps(1);
    Take();
  }
}

TEST_F(ContactEventsTest, LayerChangeInsideAStayCallbackEndsThePairWithTheNextStep) {
  // Both objects start on layer 0, so this has no effect until the prop moves to layer 8.
  Physics::IgnoreLayerCollision(8, 0);
  MakeZoneAndProp();
  prop->transform().SetPosition(Vector3::zero());
  // The first step brings the enters and the second the stays; both are dropped so that the next
  // Take holds one step only.
  Steps(2);
  Take();
  // The layer changes while callbacks are being delivered. The pair still counts for the current
  // step and its exit comes with the next one.
  propListener->onTriggerStay = [this](Collider&) { prop->sceneObject().SetLayer(8); };
  Steps(1);
  EXPECT_EQ(Take(), (Calls{"zone:OnTriggerStay:prop", "prop:OnTriggerStay:zone"}));
  Steps(1);
  EXPECT_EQ(Take(), (Calls{"zone:OnTriggerExit:prop", "prop:OnTriggerExit:zone"}));
  Steps(3);
  EXPECT_TRUE(Take().empty());
  // Back on a layer that meets the zone, the pair starts again.
  prop->sceneObject().SetLayer(0);
  Steps(1);
  EXPECT_EQ(Take(), (Calls{"zone:OnTriggerEnter:prop", "prop:OnTriggerEnter:zone"}));
}

TEST_F(ContactEventsTest, PairThatStopsBecauseASideGoesAwayEndsWithAnExit) {
  struct Case {
    const char* what;
    std::function<void(BoxCollider*)> end;
    Calls exits;
  };
  // The exits show who still listens. A disabled collider or a lost body leaves both sides to be
  // told, while a deactivated or destroyed object, or a destroyed collider, leaves only the zone.
  const Case cases[] = {
      {"disabled collider",
       [](BoxCollider* c) { c->SetEnabled(false); },
       {"zone:OnTriggerExit:prop", "prop:OnTriggerExit:zone"}},
      {"deactivated object", [](BoxCollider* c) { c->sceneObject().SetActive(false); }, {"zone:OnTriggerExit:prop"}},
      {"destroyed object", [](BoxCollider* c) { Destroy(&c->sceneObject()); }, {"zone:OnTriggerExit:prop"}},
      {"destroyed collider", [](BoxCollider* c) { Destroy(c); }, {"zone:OnTriggerExit:prop"}},
      // Without its body the prop is a static collider, which a static trigger does not meet.
      {"destroyed body",
       [](BoxCollider* c) { Destroy(c->attachedRigidbody()); },
       {"zone:OnTriggerExit:prop", "prop:OnTriggerExit:zone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeZoneAndProp();
    prop->transform().SetPosition(Vector3::zero());
    Steps(2);
    Take();
    c.end(prop);
    Steps(3);
    // A deferred destruction lets the frame's own step run first; nothing follows the exits.
    Calls calls = Take();
    // Stops here on an empty list, because back() on the next line needs an element.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), c.exits.back());
    // Cases that use Destroy may see one more round of stays first, so stays are removed before
    // the exact comparison.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& call) { return call.find("Stay") != std::string::npos; }),
                calls.end());
    EXPECT_EQ(calls, c.exits);
    // Removed at once and not deferred, so the next case starts without the old pair. The calls
    // this causes are dropped as well.
    DestroyImmediate(zoneObject.Get());
    DestroyImmediate(propObject.Get());
    Take();
  }
}

TEST_F(ContactEventsTest, CollisionEventsCarryTheOtherSideAndTheContacts) {
  // The ground is created first, so its callback comes before the box's.
  BoxCollider* ground = MakeGround();
  ground->sceneObject().AddComponent<Listener>();
  BoxCollider* box = MakeBox("box", {0.0f, 1.0f, 0.0f});
  Rigidbody* body = AddBody(box);
  Listener* listener = box->sceneObject().AddComponent<Listener>();
  Collision seen;
  listener->onCollisionEnter = [&](const Collision& c) { seen = c; };

  // The box's underside starts at y = 0.5 and needs about 0.32 s, or 16 steps, to land. The other
  // steps leave time for stays.
  Steps(40);
  Calls calls = Take();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ((Calls{calls[0], calls[1]}), (Calls{"ground:OnCollisionEnter:box", "box:OnCollisionEnter:ground"}));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "box:OnCollisionEnter:ground"), 1);
  EXPECT_EQ(calls.back(), "box:OnCollisionStay:ground");
  EXPECT_EQ(seen.collider, ground);
  // The ground has a collider but no Rigidbody.
  EXPECT_EQ(seen.rigidbody, nullptr);
  EXPECT_EQ(seen.transform, &ground->transform());
  // The box fell at about sqrt(2 g h) for h = 0.5; the ground's velocity relative to it points up.
  EXPECT_NEAR(seen.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 0.5f), 0.25f);
  // GetContact throws for an index outside the list, as checked below, so there must be a contact
  // before the first one is read.
  ASSERT_GT(seen.contactCount(), 0);
  // The normal reported to the box points up, from the ground towards the box.
  EXPECT_NEAR(seen.GetContact(0).normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(seen.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_EQ(seen.GetContact(0).thisCollider, box);
  EXPECT_EQ(seen.GetContact(0).otherCollider, ground);
  EXPECT_THROW(seen.GetContact(seen.contactCount()), std::out_of_range);

  // Without gravity the box stays clear of the ground after the jump, so the exits are the only
  // calls.
  body->SetPosition({0.0f, 5.0f, 0.0f});
  body->SetUseGravity(false);
  Steps(1);
  EXPECT_EQ(Take(), (Calls{"ground:OnCollisionExit:box", "box:OnCollisionExit:ground"}));
}

TEST_F(ContactEventsTest, BodyObjectHearsItsChildCollidersInCreationOrderAndExceptionsStayIsolated) {
  SceneObject* cart = SceneObject::Create("cart");
  // Added before the Listener on the same object, so its exception comes from a component that
  // precedes one still waiting for the call.
  cart->AddComponent<Thrower>();
  cart->AddComponent<Listener>();
  Rigidbody* body = cart->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  SceneObject* wheel = SceneObject::Create("wheel");
  // The wheel has no body of its own, so its collider belongs to the cart's body.
  wheel->transform().SetParent(&cart->transform(), false);
  wheel->AddComponent<SphereCollider>();
  wheel->AddComponent<Listener>();
  BoxCollider* gate = MakeBox("gate", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  gate->SetIsTrigger(true);
  gate->sceneObject().AddComponent<Listener>();

  Steps(1);
  // The body's object and the collider's object each hear about the gate. The gate hears once, and
  // the name it gets is that of the collider's object, not the body's.
  EXPECT_EQ(Take(), (Calls{"cart:OnTriggerEnter:gate", "wheel:OnTriggerEnter:gate", "gate:OnTriggerEnter:wheel"}));
  ASSERT_EQ(log().Count(LogType::Exception), 1u);
  EXPECT_TRUE(log().Contains("Thrower.OnTriggerEnter"));
}

}  // namespace
