/*
 * Exercises the movable components on props built in code: who holds the rigidbody during and
 * after a fall, how walk, idle and prespawn values reach the spline controller, which warnings
 * name a missing part, and that the manager spawns nothing. MovableAnimation reacts to the prop's
 * falling notices and gives the body back to the spline a frame later, so the tests look both
 * before and after Step(). Values held in references are mostly filled in while the object is
 * inactive, so that activating it wakes the components with them in place. The first walk is drawn
 * at the start, which takes one more step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/Physics/PhysicsFixture.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Splines/Spline.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Movables/MovableAnimation.h"
#include "Scripts/View/Controller/Movables/MovableAnimationEnabler.h"
#include "Scripts/View/Controller/Movables/MovableManager.h"
#include "Scripts/View/Controller/Movables/MovablePrespawn.h"
#include "Scripts/View/Controller/Movables/MovableRandomIdle.h"
#include "Scripts/View/Controller/Movables/MovableRandomWalk.h"
#include "Scripts/View/Controller/Movables/MovableSplineAdapter.h"

using namespace Game;

namespace {

// Each call makes a separate controller, so the equality checks tell one from another even when
// the names match.
AnimationController Controller(const std::string& name) {
  auto c = std::make_shared<Engine::RuntimeAnimatorController>();
  c->name = name;
  return c;
}

// Ten units along z between two points. Two calls give two distinct splines, which lets a test
// tell the first entry of a list from the second.
std::shared_ptr<const Engine::Spline> Line() {
  return std::make_shared<const Engine::Spline>(std::vector<Engine::Vector3>{{0, 0, 0}, {0, 0, 10}});
}

class MovablesTest : public TestSupport::PhysicsTest {
 protected:
  // Plain pointers to one scene object and its components; they own nothing and hold good while
  // that object lives.
  struct Movable {
    Engine::SceneObject* object;
    FallingObject* prop;
    Engine::Rigidbody* body;
    MovableAnimation* animation;
  };

  // A prop on a spline, as a movable template carries it; withAdapter false leaves it a plain prop.
  Movable MakeMovable(bool withAdapter = true) {
    Engine::BoxCollider* box = MakeBox("walker", {0, 0.5f, 0});
    Engine::SceneObject* o = &box->sceneObject();
    // The object is active while it is put together, so the adapter goes on before the animation,
    // which reports through HadSplineAdapter whether it met one.
    if (withAdapter) {
      o->AddComponent<Engine::SplineController>();
      o->AddComponent<MovableSplineAdapter>();
    }
    auto* body = AddBody(box);
    auto* prop = o->AddComponent<FallingObject>();
    auto* animation = o->AddComponent<MovableAnimation>();
    return {o, prop, body, animation};
  }
};

TEST_F(MovablesTest, ASwallowedMovableIsFreeWhileFallingAndKinematicAgainOneFrameAfter) {
  Movable m = MakeMovable();
  EXPECT_TRUE(m.body->isKinematic()) << "riding its spline";
  Step();
  // The falling notice frees the body at once, without waiting for a frame.
  m.prop->RaiseFallingStateChanged(true);
  EXPECT_FALSE(m.body->isKinematic());
  m.prop->RaiseFallingStateChanged(false);
  EXPECT_FALSE(m.body->isKinematic()) << "not within the same frame";
  // The end of the fall only leaves a hand-back pending; this frame carries it out.
  Step();
  EXPECT_TRUE(m.body->isKinematic());
}

TEST_F(MovablesTest, AFallWithinTheFrameCancelsThePendingHandBack) {
  Movable m = MakeMovable();
  Step();
  m.prop->RaiseFallingStateChanged(true);
  m.prop->RaiseFallingStateChanged(false);
  // A second fall begins while the first hand-back is still waiting. Were that not dropped, it
  // would make the body kinematic in the middle of the new fall.
  m.prop->RaiseFallingStateChanged(true);
  // Three frames, where a hand-back takes one, so a stale one would show.
  Step(3);
  EXPECT_FALSE(m.body->isKinematic());
  // The exit notice starts the hand-back in the same way.
  m.animation->OnVortelExit();
  Step();
  EXPECT_TRUE(m.body->isKinematic());
}

TEST_F(MovablesTest, APropWithoutASplineAdapterIsLeftToPhysics) {
  Movable m = MakeMovable(false);
  EXPECT_FALSE(m.animation->HadSplineAdapter);
  EXPECT_FALSE(m.body->isKinematic());
  m.prop->RaiseFallingStateChanged(true);
  // The same fall and end as for a spline rider, but with no adapter there is no spline to return
  // to, so even two frames later the body stays dynamic.
  m.prop->RaiseFallingStateChanged(false);
  Step(2);
  EXPECT_FALSE(m.body->isKinematic());
}

TEST_F(MovablesTest, AnAnimatorBelowSetsTheAnimationsAndTheHandBackCachesTheAdaptersTransform) {
  Engine::SceneObject* model = Engine::SceneObject::Create("model");
  auto* animator = model->AddComponent<Engine::Animator>();
  const AnimationController walk = Controller("walk");
  animator->SetRuntimeAnimatorController(walk);
  Engine::BoxCollider* box = MakeBox("walker", {0, 0.5f, 0});
  // The animator sits on a child, so the animation has to search below its own object to find it.
  model->transform().SetParent(&box->transform(), false);
  Engine::SceneObject* o = &box->sceneObject();
  o->AddComponent<Engine::SplineController>();
  auto* adapter = o->AddComponent<MovableSplineAdapter>();
  AddBody(box);
  auto* prop = o->AddComponent<FallingObject>();
  // The editor's values are in place before the object wakes.
  o->SetActive(false);
  auto* animation = o->AddComponent<MovableAnimation>();
  const AnimationController fall = Controller("fall");
  // Two entries, of which the first is expected back, so the order of the list matters.
  animation->references.fallingAnimations = {fall, Controller("other")};
  o->SetActive(true);

  EXPECT_EQ(animation->currentAnimation(), walk);
  EXPECT_EQ(animation->fallingAnimation(), fall);
  EXPECT_EQ(animation->animatorTransform(), &model->transform());
  EXPECT_EQ(animation->colliders().size(), 1u);
  // Still empty after waking: the hand-back is what caches the transform, so it appears only after
  // a whole fall and one more frame.
  EXPECT_EQ(adapter->cachedTransform(), nullptr);
  Step();
  prop->RaiseFallingStateChanged(true);
  prop->RaiseFallingStateChanged(false);
  Step();
  EXPECT_EQ(adapter->cachedTransform(), &o->transform());
}

TEST_F(MovablesTest, AWalkThatCannotGoBackwardsStaysWithinItsSpeedsAndOffsets) {
  // A fixed seed keeps the forty draws the same from run to run.
  Engine::Random::InitState(7);
  for (int i = 0; i < 40; ++i) {
    Engine::SceneObject* o = Engine::SceneObject::Create("walker");
    o->SetActive(false);
    auto* controller = o->AddComponent<Engine::SplineController>();
    o->AddComponent<MovableSplineAdapter>();
    auto* walk = o->AddComponent<MovableRandomWalk>();
    // The last field says whether the walk may go backwards. With false the speed keeps its sign
    // and is checked directly against 2 and 3; the next test passes true and has to compare
    // absolute values.
    walk->references.walkAnimations = {{Controller("walk"), 2.0f, 3.0f, false}};
    walk->references.minXOffset = -1.0f;
    walk->references.maxXOffset = 1.0f;
    o->SetActive(true);
    // A frame of zero length runs the start, where the walk is drawn, without moving time on.
    Step(1, 0.0f);
    EXPECT_GE(controller->speed(), 2.0f);
    EXPECT_LE(controller->speed(), 3.0f);
    EXPECT_GE(controller->offset(), -1.0f);
    EXPECT_LE(controller->offset(), 1.0f);
    Engine::Destroy(o);
  }
}

TEST_F(MovablesTest, TheFirstWalkComesAtStartAndEachLaterEnableDrawsANewOne) {
  Engine::Random::InitState(11);
  Engine::SceneObject* o = Engine::SceneObject::Create("walker");
  o->SetActive(false);
  auto* controller = o->AddComponent<Engine::SplineController>();
  o->AddComponent<MovableSplineAdapter>();
  auto* animation = o->AddComponent<MovableAnimation>();
  auto* walk = o->AddComponent<MovableRandomWalk>();
  const AnimationController stroll = Controller("stroll");
  walk->references.walkAnimations = {{stroll, 1.0f, 5.0f, true}};
  walk->references.minXOffset = 0.5f;
  walk->references.maxXOffset = 4.0f;
  o->SetActive(true);
  EXPECT_FALSE(walk->isWalking()) << "the enable before the start sets nothing";
  EXPECT_EQ(controller->speed(), 0.0f);
  Step(1, 0.0f);
  EXPECT_TRUE(walk->isWalking());
  EXPECT_EQ(animation->currentAnimation(), stroll);
  const float firstSpeed = controller->speed();
  const float firstOffset = controller->offset();
  EXPECT_GE(std::abs(firstSpeed), 1.0f);
  EXPECT_LE(std::abs(firstSpeed), 5.0f);

  // Disabling ends the walk. Enabling draws again at once, with no step needed, because the start
  // is already behind it.
  walk->SetEnabled(false);
  EXPECT_FALSE(walk->isWalking());
  walk->SetEnabled(true);
  EXPECT_TRUE(walk->isWalking());
  // Two draws could in principle give the same number; the seed set above fixes the outcome.
  EXPECT_NE(controller->speed(), firstSpeed);
  EXPECT_NE(controller->offset(), firstOffset);
}

TEST_F(MovablesTest, MissingPartsAreNamedInWarnings) {
  // Each build works on an active object and leaves out what its warning names.
  struct Case {
    const char* name;
    void (*build)(Engine::SceneObject*);
    std::string warning;
  };
  const Case cases[] = {
      {"noAdapter", [](Engine::SceneObject* o) { o->AddComponent<MovableRandomWalk>(); },
       "MovableComponent not found on noAdapter"},
      {"noWalk",
       [](Engine::SceneObject* o) {
         o->AddComponent<MovableSplineAdapter>();
         // With the adapter present the walk gets past the missing component and comes to its
         // empty animation list.
         o->AddComponent<MovableRandomWalk>();
       },
       "No walk animation available in references for noWalk"},
      {"noController",
       [](Engine::SceneObject* o) {
         auto* adapter = o->AddComponent<MovableSplineAdapter>();
         adapter->SetSpeed(1.0f);
       },
       "SplineController not found on noController"},
      {"noAnimation",
       [](Engine::SceneObject* o) {
         o->AddComponent<MovableRandomIdle>()->references.idleAnimations = {Controller("idle")};
       },
       "MovableAnimation component not found on noAnimation"},
      {"noAnimator", [](Engine::SceneObject* o) { o->AddComponent<MovableAnimationEnabler>(); },
       "Animator component not found in parent for noAnimator"},
      {"prespawnAlone", [](Engine::SceneObject* o) { o->AddComponent<MovablePrespawn>(); },
       "MovableComponent not found on prespawnAlone"},
  };
  for (const Case& c : cases) {
    // Objects from earlier cases are still alive, so the log is emptied first and each expected
    // text carries its own object's name.
    log().Clear();
    c.build(Engine::SceneObject::Create(c.name));
    Step(1, 0.0f);
    // Exactly one, so a warning given twice fails as well as one not given.
    EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, c.warning), 1u) << c.name;
  }
}

TEST_F(MovablesTest, IdleAndPrespawnUseTheFirstEntryOfTheirLists) {
  Engine::SceneObject* o = Engine::SceneObject::Create("idler");
  o->SetActive(false);
  auto* controller = o->AddComponent<Engine::SplineController>();
  auto* adapter = o->AddComponent<MovableSplineAdapter>();
  auto* animation = o->AddComponent<MovableAnimation>();
  const AnimationController idle = Controller("idle");
  o->AddComponent<MovableRandomIdle>()->references.idleAnimations = {idle, Controller("other")};
  const auto first = Line();
  // Both splines have the same points, so only the identity of the pointer shows which was taken.
  o->AddComponent<MovablePrespawn>()->references.splines = {first, Line()};
  o->transform().SetPosition({5, 5, 5});
  // A non-zero offset asked for beforehand; after the start the controller must show 0 all the
  // same.
  adapter->SetXOffset(3.0f);
  o->SetActive(true);
  Step(1, 0.0f);
  EXPECT_EQ(animation->currentAnimation(), idle);
  EXPECT_EQ(controller->spline(), first);
  EXPECT_EQ(adapter->cachedSpline(), first);
  EXPECT_EQ(controller->offset(), 0.0f);
  // Taken away and given back.
  adapter->RemoveSpline();
  // Removal empties the controller, and the restore needs no argument: the spline that comes back
  // is the one the adapter had cached.
  EXPECT_EQ(controller->spline(), nullptr);
  adapter->RestoreSpline();
  EXPECT_EQ(controller->spline(), first);
}

TEST_F(MovablesTest, TheManagerSpawnsNothingAndAddsNoPoolsEvenWithSetsInPlace) {
  Engine::SceneObject* walkerTemplate = Engine::SceneObject::Create("walkerTemplate");
  walkerTemplate->SetActive(false);
  walkerTemplate->AddComponent<Engine::SplineController>();
  auto* adapter = walkerTemplate->AddComponent<MovableSplineAdapter>();

  Engine::SceneObject* o = Engine::SceneObject::Create("movables");
  o->SetActive(false);
  auto* manager = o->AddComponent<MovableManager>();
  MovableManager::MovableSet set;
  // A template, a spline and room for three objects: an empty result cannot be put down to missing
  // settings.
  set.movables = {adapter};
  set.splines = {Line()};
  set.maxObjects = 3;
  manager->references.movableSets = std::vector<MovableManager::MovableSet>{set};
  o->SetActive(true);
  // Counted after activation, so that objects created during the following frames would show as a
  // difference.
  const std::size_t objectsBefore = runtime().objectCount();
  // 120 frames of 0.1 s make twelve seconds in which a timed spawn would have to appear.
  Step(120, 0.1f);
  EXPECT_FALSE(manager->references.movableSets.has_value());
  EXPECT_TRUE(manager->spawnedMovables.empty());
  EXPECT_EQ(o->GetComponent<ObjectPool>(), nullptr);
  EXPECT_EQ(runtime().objectCount(), objectsBefore);
}

}  // namespace
