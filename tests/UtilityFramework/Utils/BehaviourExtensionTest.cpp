/*
 * Each test starts delayed actions through BehaviourExtension, RoutineHelper or the static host,
 * then steps simulated frames by hand and checks which actions ran and when. No real time passes:
 * frame lengths are passed in, so a delay in seconds becomes an exact frame number. DelayTest runs
 * a table of delay kinds through one test body. The single tests cover hosts that are inactive,
 * disabled or destroyed, actions that throw, and waits counted in physics steps. Both fixtures
 * reset the static host on construction, because it is a singleton that would otherwise carry over
 * between tests.
 */
#include "UtilityFramework/Utils/BehaviourExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Utils/RoutineHelper.h"
#include "UtilityFramework/Utils/StaticRoutineHost.h"

using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::Time;

namespace {

class Host : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.DelayHost")
};

Host* MakeHost() { return SceneObject::Create("host")->AddComponent<Host>(); }

struct DelayCase {
  const char* name;
  // Wraps each way of starting a delay in one signature, so the test body needs no knowledge of
  // which call it is timing. The host may be ignored, as the static host case does.
  std::function<RoutineHandle(Host*, std::function<void()>)> start;
  float timeScale;
  int expectedFrame;  // frame in which the action ran (0: inside the call, -1: never); 0.25 s frames
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on failure; without
// it the struct would be shown as raw bytes.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class DelayTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<DelayCase> {
 protected:
  DelayTest() { StaticRoutineHost::ResetInstance(); }
};

TEST_P(DelayTest, RunsTheActionOnceInTheExpectedFrame) {
  const DelayCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  Host* host = MakeHost();
  // Storing frame numbers instead of a flag lets one comparison check both the frame and the
  // count: a second run in frame 8 would give {4, 8} instead of {4}.
  std::vector<int> ran;
  RoutineHandle handle = c.start(host, [&] { ran.push_back(Time::frameCount()); });
  // The handle must be set even for a delay of zero frames, where the action has already run by
  // the time the call returns.
  EXPECT_TRUE(handle);
  // Twelve frames reach past the latest expected frame, 8, so an action that repeats or comes late
  // is still recorded.
  for (int i = 0; i < 12; ++i) runtime().Frame(0.25f);
  if (c.expectedFrame < 0)
    EXPECT_TRUE(ran.empty());
  else
    EXPECT_EQ(ran, std::vector<int>{c.expectedFrame});
}

// With 0.25 s frames, one scaled second is reached in frame 4. At half speed each frame adds only
// 0.125 s, so it takes 8, and at scale zero the sum never grows. Real seconds and frame counts
// ignore the scale. Zero seconds still waits for the next frame, while zero frames runs at once,
// so the two are not interchangeable. The names at the end become part of the test names and must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Delays, DelayTest,
    ::testing::Values(
        DelayCase{"ZeroSecondsMeansTheNextFrame", [](Host* h, auto a) { return BehaviourExtension::InvokeDelay(h, 0.0f, a); }, 1, 1},
        DelayCase{"NegativeSecondsToo", [](Host* h, auto a) { return BehaviourExtension::InvokeDelay(h, -3.0f, a); }, 1, 1},
        DelayCase{"ScaledSeconds", [](Host* h, auto a) { return BehaviourExtension::InvokeDelay(h, 1.0f, a); }, 1, 4},
        DelayCase{"ScaledSecondsAtHalfSpeed", [](Host* h, auto a) { return BehaviourExtension::InvokeDelay(h, 1.0f, a); }, 0.5f, 8},
        DelayCase{"ScaledSecondsHoldAtScaleZero", [](Host* h, auto a) { return BehaviourExtension::InvokeDelay(h, 1.0f, a); }, 0, -1},
        DelayCase{"RealSecondsIgnoreTheScale", [](Host* h, auto a) { return BehaviourExtension::InvokeDelayRealtime(h, 1.0f, a); }, 0, 4},
        DelayCase{"ZeroFramesRunInsideTheCall", [](Host* h, auto a) { return BehaviourExtension::InvokeDelayFrame(h, 0, a); }, 1, 0},
        DelayCase{"OneFrame", [](Host* h, auto a) { return BehaviourExtension::InvokeDelayFrame(h, 1, a); }, 1, 1},
        DelayCase{"ThreeFramesAtScaleZero", [](Host* h, auto a) { return BehaviourExtension::InvokeDelayFrame(h, 3, a); }, 0, 3},
        DelayCase{"ConditionAlreadyTrueWaitsForTheNextFrame",
                  [](Host* h, auto a) { return BehaviourExtension::InvokeDelayUntil(h, [] { return true; }, a); }, 1, 1},
        DelayCase{"ConditionTestedEachFrame",
                  [](Host* h, auto a) { return BehaviourExtension::InvokeDelayUntil(h, [] { return Time::frameCount() >= 5; }, a); }, 1, 5},
        DelayCase{"OnTheStaticHost", [](Host*, auto a) { return StaticRoutineHost::StartStaticRoutine(RoutineHelper::CRDelayAction(0.5f, a)); }, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class BehaviourExtensionTest : public TestSupport::EngineTest {
 protected:
  BehaviourExtensionTest() { StaticRoutineHost::ResetInstance(); }
};

TEST_F(BehaviourExtensionTest, AHostThatIsNotActiveAndEnabledStartsNothing) {
  Host* inactive = MakeHost();
  inactive->sceneObject().SetActive(false);
  Host* disabled = MakeHost();
  disabled->SetEnabled(false);
  int ran = 0;
  auto action = [&] { ++ran; };
  EXPECT_FALSE(BehaviourExtension::InvokeDelay(inactive, 0.0f, action));
  EXPECT_FALSE(BehaviourExtension::InvokeDelayRealtime(disabled, 0.0f, action));
  // Zero frames would run the action inside the call on an enabled host, so this shows that the
  // host is checked before anything runs.
  EXPECT_FALSE(BehaviourExtension::InvokeDelayFrame(disabled, 0, action));
  EXPECT_FALSE(BehaviourExtension::InvokeDelayUntil(nullptr, {}, action));
  // Activating the host afterwards must not revive the refused request: it was dropped, not
  // queued.
  inactive->sceneObject().SetActive(true);
  Step(3);
  EXPECT_EQ(ran, 0);
}

// Both actions are due in frame 2. The hosts are switched off after frame 1, when 0.25 s of the
// 0.5 s has passed, so both routines are cut in the middle of their wait.
TEST_F(BehaviourExtensionTest, DeactivatingTheHostCancelsAndDisablingItDoesNot) {
  Host* deactivated = MakeHost();
  Host* disabled = MakeHost();
  std::vector<std::string> ran;
  BehaviourExtension::InvokeDelay(deactivated, 0.5f, [&] { ran.push_back("deactivated"); });
  BehaviourExtension::InvokeDelay(disabled, 0.5f, [&] { ran.push_back("disabled"); });
  BehaviourExtension::InvokeDelayFrame(disabled, 2, {});  // an absent action only waits
  runtime().Frame(0.25f);
  deactivated->sceneObject().SetActive(false);
  disabled->SetEnabled(false);
  runtime().Frames(4, 0.25f);
  // Reactivation does not resume a cancelled routine; the four extra frames give it time to show
  // up if it did.
  deactivated->sceneObject().SetActive(true);
  runtime().Frames(4, 0.25f);
  EXPECT_EQ(ran, std::vector<std::string>{"disabled"});
}

TEST_F(BehaviourExtensionTest, TheStaticHostOutlivesItsCallerAndSceneLoads) {
  Host* caller = MakeHost();
  int ran = 0;
  // Started through CoroutineHandler and the next one through StaticRoutineHost, yet both must
  // share a single host object, which the count of 1 below confirms.
  CoroutineHandler::StartStaticCoroutine(RoutineHelper::CRDelayAction(1.0f, [&] { ++ran; }));
  StaticRoutineHost::StartStaticRoutine(RoutineHelper::CRDelayFrameAction(3, [&] { ++ran; }));
  EXPECT_EQ(Engine::Scene::FindObjectsOfType<StaticRoutineHost>().size(), 1u);
  Engine::Destroy(&caller->sceneObject());
  Engine::Scene::Load("Next");
  // Eight frames make 2 s, enough for both the one-second and the three-frame delay, which were
  // still pending when the scene changed.
  runtime().Frames(8, 0.25f);
  EXPECT_EQ(ran, 2);
  EXPECT_NE(Engine::Scene::Find("StaticRoutineHost"), nullptr);
}

TEST_F(BehaviourExtensionTest, AThrowingActionEndsOnlyItsOwnRoutine) {
  Host* host = MakeHost();
  int ran = 0;
  // The throwing action is started first and is due in the same frame as the counting one, so an
  // exception that escaped the routine could stop the second from running.
  BehaviourExtension::InvokeDelay(host, 0.0f, [] { throw std::runtime_error("boom"); });
  BehaviourExtension::InvokeDelay(host, 0.0f, [&] { ++ran; });
  Step();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Exception, "boom"), 1u);
}

TEST_F(BehaviourExtensionTest, WaitSmoothlyForSecondsCountsPhysicsSteps) {
  Host* host = MakeHost();
  struct Case {
    float seconds;
    int steps;
  };
  // A partly used step counts in full: 0.04 s takes two steps and 0.05 s three. Zero and negative
  // times do not wait at all, so done is already set when StartRoutine returns and the loop below
  // is skipped.
  for (Case c : {Case{0.05f, 3}, Case{0.04f, 2}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
    bool done = false;
    // Values go in as parameters and not as captures because a coroutine copies its parameters
    // into its own frame, whereas captures live in this temporary lambda, which is gone before the
    // routine resumes.
    host->StartRoutine([](Host* h, float s, bool* d) -> Engine::Routine {
      co_await RoutineHelper::WaitSmoothlyForSeconds(h, s);
      *d = true;
    }(host, c.seconds, &done));
    int steps = 0;
    while (!done && steps < 10) {
      // Each frame lasts exactly one fixed step, so frames counted here equal physics steps. The
      // limit of 10 keeps a wait that never ends from hanging the test.
      runtime().Frame(Time::fixedDeltaTime());
      ++steps;
    }
    EXPECT_EQ(steps, c.steps) << c.seconds;
  }
}

}  // namespace
