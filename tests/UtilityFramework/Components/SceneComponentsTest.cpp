/*
 * Runs small scene components through activation, timed steps and destruction, and checks what
 * they leave behind. Objects are set up while inactive and then switched on, so a component wakes
 * with its test values. Time moves only through Step, mostly in quarter seconds that add up
 * exactly in binary. An Engine::Ref turns false once its target is destroyed, which is how
 * removals are observed. The second fixture builds on the first for the frame counter, whose label
 * depends on the screen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/Rigidbody2D.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/GUI.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Colors/ColorHelper.h"
#include "UtilityFramework/Components/AutoInvokeWithDelay.h"
#include "UtilityFramework/Components/CenterOfMass.h"
#include "UtilityFramework/Components/FPSCounter.h"
#include "UtilityFramework/Components/KeepAcrossScenes.h"
#include "UtilityFramework/Components/ParticleSystemCallback.h"
#include "UtilityFramework/Components/SelfDestroy.h"

using Engine::SceneObject;

namespace {

class SceneComponentsTest : public TestSupport::EngineTest {
 protected:
  // Editor values are in place before the object wakes.
  template <class T, class Setup>
  T* Make(Setup setup, const std::string& name = "object") {
    // The setup also receives the object, so a test can add neighbours, such as the bodies that
    // CenterOfMass looks for, before anything wakes.
    SceneObject* o = SceneObject::Create(name);
    o->SetActive(false);
    T* c = o->AddComponent<T>();
    setup(*o, *c);
    o->SetActive(true);
    return c;
  }
};

TEST_F(SceneComponentsTest, SelfDestroyThatOnlyHidesCanBeUsedAgain) {
  SelfDestroy* hider = Make<SelfDestroy>([](SceneObject&, SelfDestroy& s) { s.destroy = false; });
  SceneObject& o = hider->sceneObject();
  // The second round proves that the delay starts over with each activation. Seven steps reach
  // 1.75 s and the eighth reaches 2 s, when the object is hidden but not destroyed.
  for (int round = 0; round < 2; ++round) {
    Step(7, 0.25f);
    EXPECT_TRUE(o.activeSelf()) << round;
    Step(1, 0.25f);  // 2 s after the activation
    EXPECT_FALSE(o.activeSelf()) << round;
    o.SetActive(true);
  }
  EXPECT_TRUE(o.IsAlive());
}

TEST_F(SceneComponentsTest, SelfDestroyRemovesItsObjectWhenDeactivatedOrWhenTheDelayEnds) {
  Engine::Ref<SceneObject> early(&Make<SelfDestroy>([](SceneObject&, SelfDestroy&) {})->sceneObject());
  Engine::Ref<SceneObject> late(
      &Make<SelfDestroy>([](SceneObject&, SelfDestroy& s) { s.delay = 1.0f; })->sceneObject());
  // With destroy left at its default, deactivating early already removes the object, long before
  // its delay ends.
  early->SetActive(false);
  Step();
  EXPECT_FALSE(early);
  EXPECT_TRUE(late);
  // Four quarter steps cover the whole 1 s delay by themselves; the plain step above only adds to
  // it.
  Step(4, 0.25f);
  EXPECT_FALSE(late);
}

TEST_F(SceneComponentsTest, AnAddressableSelfDestroyIsReleasedThroughTheLoader) {
  Engine::Templates::Register("SceneComponentsTest/Spark", [] {
    SceneObject* spark = SceneObject::Create("Spark");
    // The template stays inactive, so its 0.5 s delay starts when the test activates the instance,
    // not while it is being loaded.
    spark->SetActive(false);
    SelfDestroy* s = spark->AddComponent<SelfDestroy>();
    s->isAddressable = true;
    s->delay = 0.5f;
    return spark;
  });
  auto handle = Engine::Addressables::InstantiateAsync("SceneComponentsTest/Spark");
  Step();
  ASSERT_NE(handle->Result(), nullptr);
  handle->Result()->SetActive(true);
  EXPECT_EQ(Engine::Addressables::liveHandleCount(), 1);
  // Three steps make 0.75 s, past the delay. The live handle count must fall to 0: destroying the
  // object without releasing it would leave the handle open.
  Step(3, 0.25f);
  EXPECT_EQ(Engine::Addressables::liveHandleCount(), 0);
  EXPECT_EQ(handle->Result(), nullptr);
  // Removes the registration so that it does not stay behind for later tests.
  Engine::Templates::Unregister("SceneComponentsTest/Spark");
}

TEST_F(SceneComponentsTest, TheStopEventFiresOncePerActivationUnlessTheFlagIsCleared) {
  for (bool once : {true, false}) {
    SceneObject* o = SceneObject::Create("fx");
    o->SetActive(false);
    auto* system = o->AddComponent<Engine::ParticleSystem>();
    // Keeps activation from starting the system, so that only the explicit Play and Stop pairs are
    // counted.
    system->main().playOnAwake = false;
    auto* callback = o->AddComponent<ParticleSystemCallback>();
    callback->SetConstrainOnStoppedTriggerOneTime(once);
    int stops = 0;
    callback->EventParticleSystemStopped += [&] { ++stops; };
    o->SetActive(true);
    EXPECT_EQ(callback->ParticleSystem(), system);
    for (int i = 0; i < 2; ++i) {
      system->Play();
      // Clearing the particles along with the emission ends the system at once, so the stop event
      // needs no frame step.
      system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    EXPECT_EQ(stops, once ? 1 : 2);
    o->SetActive(false);
    o->SetActive(true);
    system->Play();
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Reactivating arms the event again. With the flag set the total is 1 + 1 = 2, without it 2 +
    // 1 = 3.
    EXPECT_EQ(stops, once ? 2 : 3);
  }
}

TEST_F(SceneComponentsTest, ParticleNotificationsReachTheWiredEvents) {
  SceneObject* o = SceneObject::Create("fx");
  auto* system = o->AddComponent<Engine::ParticleSystem>();
  auto* callback = o->AddComponent<ParticleSystemCallback>();
  SceneObject* wall = SceneObject::Create("wall");
  // One list for all three events checks their order as well as their number.
  std::vector<std::string> heard;
  callback->EventParticleCollision += [&](SceneObject* other) { heard.push_back("hit " + other->name()); };
  callback->EventParticleTrigger += [&] { heard.push_back("trigger"); };
  callback->EventParticleUpdateJobScheduled += [&] { heard.push_back("update"); };
  system->ReportCollision(wall);
  system->ReportTrigger();
  Step(2);  // playing since activation: one scheduled update per frame after the first
  EXPECT_EQ(heard, (std::vector<std::string>{"hit wall", "trigger", "update", "update"}));
}

TEST_F(SceneComponentsTest, ARealTimeInvokeFiresWhileTheGameIsPaused) {
  // With a time scale of 0 game time stands still, so only the invoke on real time can reach its
  // delay.
  Engine::Time::SetTimeScale(0.0f);
  int real = 0;
  int game = 0;
  Make<AutoInvokeWithDelay>([&](SceneObject&, AutoInvokeWithDelay& a) {
    a.SetDelay(1.0f);
    a.SetUseRealtime(true);
    a.OnInvoke += [&] { ++real; };
  });
  Make<AutoInvokeWithDelay>([&](SceneObject&, AutoInvokeWithDelay& a) {
    a.SetDelay(1.0f);
    a.OnInvoke += [&] { ++game; };
  });
  Step(3, 0.25f);
  EXPECT_EQ(real, 0);
  Step(1, 0.25f);
  EXPECT_EQ(real, 1);
  // Two more seconds pass without a second call: the invoke fires once and does not repeat.
  Step(8, 0.25f);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
}

TEST_F(SceneComponentsTest, CenterOfMassIgnoresZOnA2DBodyAndRemovesItself) {
  Engine::Ref<CenterOfMass> flat = Make<CenterOfMass>([](SceneObject& o, CenterOfMass& c) {
    o.AddComponent<Engine::Rigidbody2D>();
    c.SetCenterOfMassOffset({1.0f, 2.0f, 3.0f});
  });
  // No step has run yet, so in the default mode the offset is applied while the object wakes; z =
  // 3 has no place in a 2D body.
  EXPECT_EQ(flat->sceneObject().GetComponent<Engine::Rigidbody2D>()->centerOfMass(), Engine::Vector2(1.0f, 2.0f));
  Step();
  // After setting the value the component has done its work and removes itself, unless that is
  // switched off as below.
  EXPECT_FALSE(flat);

  CenterOfMass* deep = Make<CenterOfMass>([](SceneObject& o, CenterOfMass& c) {
    o.AddComponent<Engine::Rigidbody>();
    // With both kinds of body present the 3D one is used, and the 2D one keeps its zero centre.
    o.AddComponent<Engine::Rigidbody2D>();
    c.SetCenterOfMassOffset({0.0f, -1.0f, 0.5f});
    c.SetAutomaticSetMode(AutomaticSetModes::BeforeFirstFrame);
    c.SetAutoDestroyComponentAfterSet(false);
  });
  auto* body = deep->sceneObject().GetComponent<Engine::Rigidbody>();
  // Waiting for the first frame means that waking alone changes nothing yet.
  EXPECT_EQ(body->centerOfMass(), Engine::Vector3::zero());
  Step();
  EXPECT_EQ(body->centerOfMass(), Engine::Vector3(0.0f, -1.0f, 0.5f));
  EXPECT_EQ(deep->sceneObject().GetComponent<Engine::Rigidbody2D>()->centerOfMass(), Engine::Vector2::zero());
  EXPECT_TRUE(deep->IsAlive());
}

TEST_F(SceneComponentsTest, KeepAcrossScenesSurvivesALoad) {
  Engine::Ref<SceneObject> kept(&Make<KeepAcrossScenes>([](SceneObject&, KeepAcrossScenes&) {})->sceneObject());
  Engine::Scene::Load("SceneComponentsTest.Next");
  Step();
  EXPECT_TRUE(kept);
}

// ---------------------------------------------------------------- frame counter

class FPSCounterTest : public SceneComponentsTest {
 protected:
  // The expected rectangles and font size below are worked out from this portrait size.
  FPSCounterTest() {
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 1920;
  }
  FPSCounter* MakeCounter(Anchor anchor = Anchor::LeftTop) {
    return Make<FPSCounter>([&](SceneObject&, FPSCounter& f) { f.SetAnchor(anchor); });
  }
  // Past the idle time and the first single-frame reading, then full readings at that rate.
  void RunAt(int fps) { Step(4 * fps + 5, 1.0f / static_cast<float>(fps)); }
};

TEST_F(FPSCounterTest, ShowsTheRateInTheColourOfItsBand) {
  struct Band {
    int fps;
    Engine::Color color;
  };
  // The rates sit on both sides of each band edge: 55 is still lime and 54 yellow, 37 is still
  // yellow and 36 red.
  for (Band band : {Band{60, ColorHelper::Lime}, Band{55, ColorHelper::Lime}, Band{54, ColorHelper::Yellow},
                    Band{37, ColorHelper::Yellow}, Band{36, ColorHelper::Red}}) {
    FPSCounter* counter = MakeCounter();
    // At 60 this is 4 * 60 + 5 = 245 frames, a little over four seconds, so the last reading
    // covers a full interval.
    RunAt(band.fps);
    EXPECT_EQ(counter->fps(), static_cast<float>(band.fps));
    std::vector<Engine::GUILabel> labels = Engine::GUI::labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "FPS: " + std::to_string(band.fps));
    EXPECT_EQ(labels[0].style.textColor, band.color) << band.fps;
    // Integer division gives a font size of 38 for a height of 1920.
    EXPECT_EQ(labels[0].style.fontSize, 1920 / 50);
    // The old counter must be gone before the next band, or two labels would be drawn and the size
    // check would fail.
    Engine::Destroy(&counter->sceneObject());
    Step();
  }
}

TEST_F(FPSCounterTest, MeasuresNothingInItsFirstTwoSecondsThenReadsASingleFrame) {
  FPSCounter* counter = MakeCounter();
  // 119 frames at 60 per second are about 1.98 s, just inside the idle time; three more bring it
  // to about 2.03 s.
  Step(119, 1.0f / 60.0f);
  EXPECT_EQ(counter->fps(), 0.0f);
  Step(3, 1.0f / 60.0f);
  EXPECT_EQ(counter->fps(), 1.0f);  // one frame over a little more than the interval
}

TEST_F(FPSCounterTest, AnchorsPlaceTheLabelInTheirCorner) {
  // The label is 170 by 40, so the far corner starts at 1080 - 170 = 910 and 1920 - 40 = 1880.
  EXPECT_EQ(MakeCounter(Anchor::RightBottom)->rect(), Engine::Rect(910.0f, 1880.0f, 170.0f, 40.0f));
  EXPECT_EQ(MakeCounter(Anchor::LeftBottom)->rect(), Engine::Rect(0.0f, 1880.0f, 170.0f, 40.0f));
  FPSCounter* offset = Make<FPSCounter>([](SceneObject&, FPSCounter& f) {
    f.SetAnchor(Anchor::RightTop);
    f.SetOffsets(-10, 5);
  });
  // Offsets are added to the anchored position: 910 - 10 = 900 across and 0 + 5 = 5 down.
  EXPECT_EQ(offset->rect(), Engine::Rect(900.0f, 5.0f, 170.0f, 40.0f));
}

TEST_F(FPSCounterTest, AnEditorOnlyCounterRemovesItselfOutsideTheEditor) {
  // Set before the counter is made, so that it already sees a non-editor run when it wakes.
  Engine::Application::SetIsEditor(false);
  Engine::Ref<FPSCounter> counter = Make<FPSCounter>([](SceneObject&, FPSCounter& f) { f.editorOnly = true; });
  Step();
  EXPECT_FALSE(counter);
  EXPECT_TRUE(Engine::GUI::labels().empty());
}

}  // namespace
