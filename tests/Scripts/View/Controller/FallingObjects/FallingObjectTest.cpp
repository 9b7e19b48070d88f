/*
 * Puts falling props through their life: getting a physics body, shrinking, telling listeners
 * about falling, being pulled, being disposed of and being placed at random. The fixture builds
 * each prop on a shared ground, and many tests then step the engine, because the body is added and
 * a destroyed object goes away only in the course of a frame. Disposal is driven through a
 * behaviour on the prop's object, either the prop itself or an added variant, and its completion
 * event is what gets counted. The placing tests register named templates first and unregister them
 * afterwards, because spots copy their props from templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Physics/PhysicsFixture.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/View/Controller/FallingObjects/DeactivableFallingObject.h"
#include "Scripts/View/Controller/FallingObjects/DestroyableFallingObject.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/FallingObjects/RandomFallingObjectEnabler.h"
#include "Scripts/View/Controller/FallingObjects/RespawnableFallingObject.h"

using namespace Game;
using Engine::Vector3;

namespace {

// Gives each test its props through Prop, which also makes the ground when it is first asked for.
// A test that never calls Prop therefore gets no ground.
class FallingObjectTest : public TestSupport::PhysicsTest {
 protected:
  // A unit box prop of requirement r standing on a ground, with one child object; the
  // requirement is set before its first frame, as a template's factory sets it.
  FallingObject* Prop(int requirement, Vector3 position = {0, 0.5f, 0}) {
    // gtest builds a fresh fixture for each test, so the pointer starts null and only the first
    // prop of a test makes the ground.
    if (!_ground) _ground = MakeGround();
    Engine::BoxCollider* box = MakeBox("prop", position);
    Engine::SceneObject* child = Engine::SceneObject::Create("part");
    child->transform().SetParent(&box->transform(), false);
    auto* prop = box->sceneObject().AddComponent<FallingObject>();
    // Both requirements start out equal. A test that must tell them apart sets the bot requirement
    // again afterwards.
    prop->SetSizeRequired(requirement);
    prop->SetBotSizeRequired(requirement);
    return prop;
  }

 private:
  Engine::BoxCollider* _ground = nullptr;
};

TEST_F(FallingObjectTest, StartPutsTheWholeTreeOnTheGroundLayerAndWeighsAnAddedBodyByRequirement) {
  struct Case {
    int requirement;
    float mass;
  };
  // The masses follow 1 + 99 * requirement / 14 with a cap of 100: 1 gives 8.071, 7 gives 50.5, 14
  // gives 100, and 20 is held at 100.
  const Case cases[] = {{1, 8.071f}, {7, 50.5f}, {14, 100.0f}, {20, 100.0f}};
  for (const Case& c : cases) {
    // Spacing by three times the requirement puts the props at x = 3, 21, 42 and 60. With a width
    // of 3 after scaling they stay clear of each other.
    FallingObject* prop = Prop(c.requirement, {3.0f * static_cast<float>(c.requirement), 0.5f, 0});
    // The uneven scale makes the minimum scale below telling: 0.3 is a tenth of the 3 on x, where
    // the 1 on y or z would give 0.1.
    prop->transform().SetLocalScale({3, 1, 1});
    Step();
    Engine::Rigidbody* body = prop->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << c.requirement;
    EXPECT_EQ(prop->rigidbody(), body);
    EXPECT_NEAR(body->mass(), c.mass, 0.001f) << c.requirement;
    EXPECT_FLOAT_EQ(body->sleepThreshold(), 0.1f);
    EXPECT_FLOAT_EQ(prop->minimumScale(), 0.3f);
    EXPECT_EQ(prop->sceneObject().layer(), Layers::ON_GROUND);
    // Child 0 is the "part" that Prop attached, so this shows that the layer reaches below the
    // root object.
    EXPECT_EQ(prop->transform().GetChild(0)->sceneObject().layer(), Layers::ON_GROUND);
  }
}

TEST_F(FallingObjectTest, ABodyTheTemplateBroughtKeepsItsMassAndSleepThreshold) {
  // A requirement of 20 would weigh an added body at 100, so the mass of 3 checked below can only
  // be the one set here by hand.
  FallingObject* prop = Prop(20);
  // The body has to be there before the first Step, since that is when the prop looks for one and
  // adds its own if there is none.
  auto* authored = prop->sceneObject().AddComponent<Engine::Rigidbody>();
  authored->SetMass(3.0f);
  authored->SetSleepThreshold(0.5f);
  Step();
  EXPECT_EQ(prop->rigidbody(), authored);
  EXPECT_EQ(prop->GetComponents<Engine::Rigidbody>().size(), 1u);
  EXPECT_FLOAT_EQ(authored->mass(), 3.0f);
  EXPECT_FLOAT_EQ(authored->sleepThreshold(), 0.5f);
}

TEST_F(FallingObjectTest, ShrinkHalvesThePlayerRequirementOnceAndLeavesTheBotRequirement) {
  struct Case {
    int requirement;
    int shrunk;
  };
  // The halving drops the fraction and stops at 1: 5 gives 2, 3 gives 1, and 1 stays 1 instead of
  // falling to 0.
  const Case cases[] = {{3, 1}, {5, 2}, {20, 10}, {2, 1}, {1, 1}};
  for (const Case& c : cases) {
    FallingObject* prop = Prop(c.requirement);
    prop->Shrink();
    EXPECT_TRUE(prop->IsShrunk());
    EXPECT_EQ(prop->SizeRequired(), c.shrunk) << c.requirement;
    EXPECT_EQ(prop->BotSizeRequired(), c.requirement);
    prop->Shrink();
    EXPECT_EQ(prop->SizeRequired(), c.shrunk) << c.requirement << ": a second shrink does nothing";
  }
  FallingObject* scaled = Prop(8);
  scaled->transform().SetLocalScale({2, 4, 2});
  scaled->Shrink();
  scaled->Shrink();
  // 40 steps of 0.02 s make 0.8 s, past the 0.5 s the scaling takes, so the final value is read
  // and not one on the way. A second halving would have ended at (0.5, 1, 0.5).
  Step(40, 0.02f);
  EXPECT_EQ(scaled->transform().localScale(), Vector3(1, 2, 1)) << "half of the scale over 0.5 s, once";
}

// Keeps every state it is told, in order. It is a real component, so a test can destroy it through
// its scene object while it is still registered.
class StateLog : public Engine::Behaviour, public IFallingStateListener {
  ENGINE_COMPONENT("Test.StateLog")
 public:
  std::vector<bool> heard;
  void OnFallingStateChanged(bool isFalling) override { heard.push_back(isFalling); }
};

TEST_F(FallingObjectTest, FallingStateListenersHearEachChangeOnceInRegistrationOrder) {
  FallingObject* prop = Prop(1);
  auto* first = Engine::SceneObject::Create("first")->AddComponent<StateLog>();
  auto* second = Engine::SceneObject::Create("second")->AddComponent<StateLog>();
  prop->RegisterFallingStateListener(first);
  prop->RegisterFallingStateListener(second);
  // Registering a listener again must not double its calls: after the first change its log below
  // holds a single true.
  prop->RegisterFallingStateListener(first);

  prop->RaiseFallingStateChanged(true);
  // Raising the state the prop already has tells nobody, which is why both logs still hold one
  // entry.
  prop->RaiseFallingStateChanged(true);
  EXPECT_TRUE(prop->IsFalling());
  EXPECT_EQ(first->heard, std::vector<bool>{true});
  EXPECT_EQ(second->heard, std::vector<bool>{true});

  prop->UnregisterFallingStateListener(second);
  prop->RaiseFallingStateChanged(false);
  // The extra parentheses keep the macro from taking the comma inside the braces as the start of
  // another argument.
  EXPECT_EQ(first->heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(second->heard, std::vector<bool>{true});

  // A listener destroyed meanwhile is skipped, never called through a dead pointer.
  Engine::Destroy(&first->sceneObject());
  // Destruction is finished in the frame, so the listener is really gone before the next change is
  // raised.
  Step();
  prop->RaiseFallingStateChanged(true);
  EXPECT_TRUE(prop->IsFalling());
}

TEST_F(FallingObjectTest, EachDisposalVariantDisposesOfThePropOnce) {
  // Plain stands for the prop with no variant added, where the prop handles its own disposal.
  enum class Variant { Plain, Deactivable, Destroyable, Respawnable };
  struct Case {
    Variant variant;
    bool active;
    int raised;     // OnDisableCompleted after two DisableObject calls
    int announced;  // the static onDisabled, with 2
    bool destroyed;
    int handleRaises;  // OnDisableCompleted from one HandleOnDisableCompleted
  };
  // The destroyable variant differs twice: HandleOnDisableCompleted raises nothing on it, and on
  // an inactive object DisableObject neither raises nor destroys. Only the deactivable variant
  // makes the static announcement.
  const Case cases[] = {
      {Variant::Plain, true, 1, 0, true, 1},       {Variant::Deactivable, true, 1, 1, true, 1},
      {Variant::Destroyable, true, 1, 0, true, 0}, {Variant::Destroyable, false, 0, 0, false, 0},
      {Variant::Respawnable, true, 1, 0, true, 1},
  };
  for (const Case& c : cases) {
    // The trace number is the variant times ten plus the active flag, so 21 is the active
    // destroyable case and 20 the inactive one.
    SCOPED_TRACE(static_cast<int>(c.variant) * 10 + (c.active ? 1 : 0));
    FallingObject* prop = Prop(2);
    // The prop is itself a FallingObjectBehaviour, so the plain case runs through the same calls
    // as the variants and must name itself as its falling object.
    FallingObjectBehaviour* disposal = prop;
    if (c.variant == Variant::Deactivable) disposal = prop->sceneObject().AddComponent<DeactivableFallingObject>();
    if (c.variant == Variant::Destroyable) disposal = prop->sceneObject().AddComponent<DestroyableFallingObject>();
    if (c.variant == Variant::Respawnable) disposal = prop->sceneObject().AddComponent<RespawnableFallingObject>();
    EXPECT_EQ(disposal->fallingObject(), prop);

    int handled = 0;
    auto handledToken = disposal->OnDisableCompleted().Subscribe([&](FallingObjectBehaviour* b) {
      EXPECT_EQ(b, disposal);
      ++handled;
    });
    disposal->HandleOnDisableCompleted();
    EXPECT_EQ(handled, c.handleRaises);
    // Taken off again so that the two disposals below do not run this handler too; they are
    // counted by a subscription of their own.
    disposal->OnDisableCompleted().Unsubscribe(handledToken);

    std::vector<int> announcements;
    // The event is static and shared by all deactivable props, while this handler writes to locals
    // of one pass of the loop. It must not stay subscribed beyond that pass.
    Engine::Event<DeactivableFallingObject*, int>::Subscription announced(DeactivableFallingObject::onDisabled(),
                                                                          [&](DeactivableFallingObject* d, int value) {
                                                                            EXPECT_EQ(d, disposal);
                                                                            announcements.push_back(value);
                                                                          });
    int raised = 0;
    disposal->OnDisableCompleted().Subscribe([&](FallingObjectBehaviour*) { ++raised; });
    // Taken while the object is alive, because prop and disposal may dangle after the Step. The
    // Ref can still be asked then and gives null for a destroyed object.
    Engine::Ref<Engine::SceneObject> object(&prop->sceneObject());
    if (!c.active) object->SetActive(false);
    disposal->DisableObject();
    disposal->DisableObject();
    EXPECT_EQ(raised, c.raised);
    // The round brackets ask for that many copies of 2, so {2} for the deactivable variant and an
    // empty list for the others.
    EXPECT_EQ(announcements, std::vector<int>(static_cast<std::size_t>(c.announced), 2));
    // The flag is read before the Step, while the behaviour still exists: it turns true at once,
    // but the object itself goes only in the frame.
    EXPECT_EQ(disposal->isDestroyed(), c.destroyed);
    Step();
    EXPECT_EQ(object.Get() == nullptr, c.destroyed);
  }
}

TEST_F(FallingObjectTest, ForceDisableDisposesWithoutAPayment) {
  FallingObject* prop = Prop(3);
  Engine::Ref<Engine::SceneObject> object(&prop->sceneObject());
  int raised = 0;
  prop->OnDisableCompleted().Subscribe([&](FallingObjectBehaviour*) { ++raised; });
  prop->ForceDisableObject();
  // No Step has run yet, so prop can still be called. The second call finds the disposal done and
  // raises nothing.
  prop->ForceDisableObject();
  EXPECT_EQ(raised, 1);
  Step();
  EXPECT_FALSE(object);
}

TEST_F(FallingObjectTest, CollidersAreCollectedOnEnableUnlessAuthored) {
  FallingObject* collected = Prop(1);
  // No Step is needed here: adding the component to an active object enables it, and that already
  // collects the box. The child has no collider, hence one.
  EXPECT_EQ(collected->Colliders().size(), 1u);

  Engine::BoxCollider* box = MakeBox("authored", {5, 0.5f, 0});
  Engine::SceneObject* child = Engine::SceneObject::Create("child");
  child->transform().SetParent(&box->transform(), false);
  auto* sphere = child->AddComponent<Engine::SphereCollider>();
  // The object is inactive while the component is added and its list is set, so the first enabling
  // already finds the list and leaves it alone.
  box->sceneObject().SetActive(false);
  auto* authored = box->sceneObject().AddComponent<FallingObject>();
  // The list names only the child's sphere. Had the colliders been collected anyway, the box would
  // be there too and the size would be 2.
  authored->SetColliders({sphere});
  auto* disposal = box->sceneObject().AddComponent<DestroyableFallingObject>();
  box->sceneObject().SetActive(true);
  ASSERT_EQ(authored->Colliders().size(), 1u);
  EXPECT_EQ(authored->Colliders()[0].Get(), sphere);

  // Without a list, everything on the object and below it.
  authored->SetColliders({});
  // Collecting happens on enabling, so the emptied list is filled again only by switching the
  // object off and on. It then holds the box and the sphere.
  box->sceneObject().SetActive(false);
  box->sceneObject().SetActive(true);
  EXPECT_EQ(authored->Colliders().size(), 2u);

  // The call goes to the variant, yet it switches the colliders that the prop on the same object
  // has collected, on the child as well.
  disposal->SetCollidersActive(false);
  EXPECT_FALSE(box->enabled());
  EXPECT_FALSE(sphere->enabled());
  disposal->SetCollidersActive(true);
  EXPECT_TRUE(sphere->enabled());
}

TEST_F(FallingObjectTest, ABotMayTargetOnlyALiveSharedPropAboveGroundWithinItsLevel) {
  struct Case {
    const char* what;
    int level;
    bool onlyForPlayer;
    float y;
    bool disposed;
    bool valid;
  };
  // The last three rows use level 20, far above the bot requirement of 4, so the level cannot be
  // the reason for their refusal.
  const Case cases[] = {
      {"level at the bot requirement", 4, false, 0.5f, false, true},
      {"level below it", 3, false, 0.5f, false, false},
      {"for the player only", 20, true, 0.5f, false, false},
      {"sunk below the ground", 20, false, -0.01f, false, false},
      {"disposed of", 20, false, 0.5f, true, false},
  };
  for (const Case& c : cases) {
    // The player requirement of 9 is above the first row's level of 4, which still passes: only
    // the bot requirement is compared.
    FallingObject* prop = Prop(9);
    prop->SetBotSizeRequired(4);
    prop->SetOnlyForPlayer(c.onlyForPlayer);
    prop->transform().SetPosition({0, c.y, 0});
    if (c.disposed) prop->DisableObject();
    EXPECT_EQ(prop->IsValidTarget(c.level), c.valid) << c.what;
  }
}

TEST_F(FallingObjectTest, RecalculateSizeRoundsHalfToEvenAndMovesTheBotRequirementAlike) {
  struct Case {
    float length;
    int size;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A length of 0.2 would round
  // to 0 and is raised to the smallest size, 1.
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {1.6f, 2}, {1.4f, 1}, {0.2f, 1}};
  for (const Case& c : cases) {
    FallingObject* prop = Prop(5);
    prop->SetBotSizeRequired(7);
    EXPECT_EQ(prop->RecalculateSize(Engine::Bounds({}, Vector3(c.length, 0, 0))), c.size) << c.length;
    EXPECT_EQ(prop->SizeRequired(), c.size);
    // The bot requirement moves by the same difference as the player's: for 2.5 the size goes from
    // 5 to 2, so the bot's goes from 7 to 4.
    EXPECT_EQ(prop->BotSizeRequired(), 7 + c.size - 5);
  }
}

TEST_F(FallingObjectTest, AttractSetsTheVelocityAndAttractPhysicsPushesAndSpins) {
  FallingObject* prop = Prop(1, {0, 5, 0});
  Step();
  Engine::Rigidbody* body = prop->rigidbody();
  ASSERT_NE(body, nullptr);
  // Without gravity, the velocities read below come from the pulls alone.
  body->SetUseGravity(false);

  prop->Attract({3, 9, 4}, 10.0f, false);
  // From (0, 5, 0) the way is (3, 4, 4) with length sqrt(41), so at speed 10 x is 30 / sqrt(41)
  // and y is 40 / sqrt(41).
  EXPECT_NEAR(body->velocity().x, 30.0f / Engine::Mathf::Sqrt(41.0f), 1e-3f);
  EXPECT_NEAR(body->velocity().y, 40.0f / Engine::Mathf::Sqrt(41.0f), 1e-3f);
  prop->Attract({3, 9, 4}, 10.0f, true);
  // With the flag set the upward part is dropped before the length is taken: (3, 0, 4) has length
  // 5, so speed 10 gives (6, 0, 8).
  EXPECT_NEAR(body->velocity().x, 6.0f, 1e-3f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
  EXPECT_NEAR(body->velocity().z, 8.0f, 1e-3f);
  prop->Attract(prop->transform().position(), 10.0f, false);
  EXPECT_EQ(body->velocity(), Vector3::zero()) << "no way to go when already there";

  // onlyDown: a point above the prop pulls it sideways only.
  prop->AttractPhysics({10, 20, 0}, 50.0f, 5.0f, true);
  Steps(1);
  EXPECT_GT(body->velocity().x, 0.0f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
  EXPECT_GT(body->angularVelocity().y, 0.0f);
  // Below it, the pull goes down too.
  prop->AttractPhysics(prop->transform().position() + Vector3(0, -10, 0), 50.0f, 0.0f, true);
  Steps(1);
  EXPECT_LT(body->velocity().y, 0.0f);
}

TEST_F(FallingObjectTest, ADeactivablePropStopsSpinningWhenEnabledWithoutACachedBody) {
  FallingObject* prop = Prop(1);
  // The variant wakes when it is added, before the first Step has given the prop a body, so it has
  // none to cache yet.
  auto* deactivable = prop->sceneObject().AddComponent<DeactivableFallingObject>();
  Step();
  Engine::Rigidbody* body = prop->rigidbody();
  ASSERT_NE(body, nullptr) << "added at start, after the variant woke";
  body->SetAngularVelocity({0, 3, 0});
  deactivable->SetEnabled(false);
  deactivable->SetEnabled(true);
  EXPECT_EQ(body->angularVelocity(), Vector3::zero());
  // Now cached: a later enable leaves the spin alone.
  body->SetAngularVelocity({0, 3, 0});
  deactivable->SetEnabled(false);
  deactivable->SetEnabled(true);
  EXPECT_EQ(body->angularVelocity(), Vector3(0, 3, 0));
}

// Registers two templates that differ only in name, so a test can tell from the name of a placed
// copy which one was drawn.
class RandomFallingObjectEnablerTest : public FallingObjectTest {
 protected:
  void SetUp() override {
    for (const char* name : {"Test/Pebble", "Test/Stone"})
      Engine::Templates::Register(name, [name] {
        // Cutting off the five characters of "Test/" leaves "Pebble" or "Stone", the names the
        // drawing test looks for.
        Engine::SceneObject* o = Engine::SceneObject::Create(std::string(name).substr(5));
        o->AddComponent<FallingObject>();
        return o;
      });
  }
  void TearDown() override {
    Engine::Templates::Unregister("Test/Pebble");
    Engine::Templates::Unregister("Test/Stone");
  }
  static RandomFallingObjectEnabler* Spot(std::vector<Engine::Ref<FallingObject>> prefabs) {
    Engine::SceneObject* o = Engine::SceneObject::Create("spot");
    o->transform().SetPosition({4, 0, 4});
    auto* spot = o->AddComponent<RandomFallingObjectEnabler>();
    // The component exists before its list is filled, so callers must not step in between: the
    // spot places its prop in the first Step after this.
    spot->prefabs = std::move(prefabs);
    return spot;
  }
  static FallingObject* Template(const char* path) {
    return Engine::Templates::Load(path)->GetComponent<FallingObject>();
  }
};

TEST_F(RandomFallingObjectEnablerTest, PlacesOneOfItsPropsAsItsChild) {
  std::vector<std::string> drawn;
  // Each seed is fixed, so the twelve draws come out the same on every run, and together they must
  // include both props.
  for (int seed = 1; seed <= 12; ++seed) {
    Engine::Random::InitState(static_cast<std::uint64_t>(seed));
    RandomFallingObjectEnabler* spot = Spot({Template("Test/Pebble"), Template("Test/Stone")});
    Step();
    ASSERT_EQ(spot->transform().childCount(), 1);
    Engine::Transform* placed = spot->transform().GetChild(0);
    EXPECT_LT(Vector3::Distance(placed->position(), {4, 0, 4}), 0.01f) << "at the spot";
    EXPECT_NE(placed->GetComponent<FallingObject>(), nullptr);
    drawn.push_back(placed->sceneObject().name());
  }
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Pebble"), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Stone"), drawn.end());
  EXPECT_EQ(log().Count(Engine::LogType::Error) + log().Count(Engine::LogType::Warning), 0u);
}

TEST_F(RandomFallingObjectEnablerTest, ReportsAnEmptyListAndAPropItCannotCopy) {
  Spot({});
  // Made directly in the scene and not loaded from a template, so the spot has nothing to copy it
  // from.
  Engine::SceneObject* loose = Engine::SceneObject::Create("Loose");
  auto* looseProp = loose->AddComponent<FallingObject>();
  RandomFallingObjectEnabler* spot = Spot({looseProp});
  // Both spots start in this one Step, so the counts of exactly one also show that each reports
  // only its own problem.
  Step();
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "RandomFallingObjectEnabler: No prefabs assigned."), 1u);
  EXPECT_EQ(
      log().CountContaining(Engine::LogType::Error, "RandomFallingObjectEnabler: Failed to instantiate prefab Loose"),
      1u);
  EXPECT_EQ(spot->transform().childCount(), 0);
}

}  // namespace
