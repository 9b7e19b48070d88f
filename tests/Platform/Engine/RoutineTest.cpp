/*
 * Checks the coroutine scheduler: when each kind of wait resumes, in which order, how nesting and
 * exceptions behave, and what ends a routine. Routines are started on a Host behaviour, run at
 * once up to their first wait, and then go on as the tests step frames. Most results are kept as a
 * trace of names with frame numbers. Routine::LiveFrames() counts the coroutine frames still
 * allocated, so a return to zero shows that nothing leaked.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/RoutineScheduler.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

using Trace = std::vector<std::string>;

// Tags an event with the current frame. Work done before the first Step() reads "@0".
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

// Records its Update and LateUpdate, and runs a hook once in its next Update.
class Host : public Behaviour {
  ENGINE_COMPONENT("Test.RoutineHost")
 public:
  Trace* trace = nullptr;
  std::function<void(Host&)> onNextUpdate;
  void Update() override {
    if (trace) trace->push_back("Update");
    // The hook is moved out before it is called, so it runs once, and it may set a new hook for a
    // later Update without overwriting the function being run.
    if (onNextUpdate) std::exchange(onNextUpdate, {})(*this);
  }
  void LateUpdate() override {
    if (trace) trace->push_back("LateUpdate");
  }
};

Host* MakeHost(const char* name = "host") { return SceneObject::Create(name)->AddComponent<Host>(); }

// Takes the awaitable by value, so it lives in the coroutine frame for the whole wait. If the wait
// never ends, *resumedIn keeps its old value, which the timing test sets to 0.
template <class Awaitable>
Routine ResumeFrame(Awaitable awaitable, int* resumedIn) {
  co_await std::move(awaitable);
  *resumedIn = Time::frameCount();
}

// Waits before each entry, so a ticker started outside a frame first records in the next one.
Routine Ticker(Trace* trace, const char* name, int times) {
  for (int i = 0; i < times; ++i) {
    co_await NextFrame{};
    trace->push_back(At(name));
  }
}

Routine Forever() {
  for (;;) co_await NextFrame{};
}

// ---------------------------------------------------------------- timing

struct TimingCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; the result pointer comes
  // in as the argument.
  Routine (*make)(int* resumedIn);
  std::vector<float> frames;  // lengths; the routine starts in the first frame's Update
  float timeScale;
  int expected;  // frame of the resume, 0 for never
};
// GoogleTest finds this by its name and prints the case name in place of the raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

const std::vector<float> kQuarters(12, 0.25f);
const std::vector<float> kTenths(12, 0.1f);
const std::vector<float> kStall = {0.25f, 5.0f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};

class RoutineTimingTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTimingTest, ResumesInTheExpectedFrame) {
  const TimingCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  int resumed = 0;
  Host* host = MakeHost();
  // Starting from within Update puts the start inside frame 1, after the clock has advanced by
  // that frame's length. The expected frames depend on this.
  host->onNextUpdate = [&](Host& h) { h.StartRoutine(c.make(&resumed)); };
  for (float dt : c.frames) runtime().Frame(dt);
  EXPECT_EQ(resumed, c.expected);
}

// Waits of zero or fewer frames and predicates already met go on in frame 1, while zero or
// negative seconds still take one frame. At half scale a frame adds 0.125 s: started at 0.125, due
// at 0.625, so frame 5. In the stall, real time is 5.25 s in frame 2, past 2.25. Scaled time is
// only about 0.58 s there and needs seven more quarters, so frame 9. With time scale 0, scaled and
// physics waits never end.
INSTANTIATE_TEST_SUITE_P(
    Awaitables, RoutineTimingTest,
    ::testing::Values(
        TimingCase{"NextFrame", [](int* f) { return ResumeFrame(NextFrame{}, f); }, kQuarters, 1.0f, 2},
        TimingCase{"WaitFrames3", [](int* f) { return ResumeFrame(WaitFrames{3}, f); }, kQuarters, 1.0f, 4},
        TimingCase{"WaitFrames0", [](int* f) { return ResumeFrame(WaitFrames{0}, f); }, kQuarters, 1.0f, 1},
        TimingCase{"WaitFramesNegative", [](int* f) { return ResumeFrame(WaitFrames{-2}, f); }, kQuarters, 1.0f, 1},
        // Started at time 0.25: due at 0.75.
        TimingCase{"WaitSeconds", [](int* f) { return ResumeFrame(WaitSeconds{0.5f}, f); }, kQuarters, 1.0f, 3},
        // Float frame lengths add up just short of the float duration: still the third frame on.
        TimingCase{"WaitSecondsTenths", [](int* f) { return ResumeFrame(WaitSeconds{0.3f}, f); }, kTenths, 1.0f, 4},
        TimingCase{"WaitSeconds0", [](int* f) { return ResumeFrame(WaitSeconds{0.0f}, f); }, kQuarters, 1.0f, 2},
        TimingCase{"WaitSecondsNegative", [](int* f) { return ResumeFrame(WaitSeconds{-1.0f}, f); }, kQuarters, 1.0f,
                   2},
        TimingCase{"WaitSecondsHalfScale", [](int* f) { return ResumeFrame(WaitSeconds{0.5f}, f); }, kQuarters, 0.5f,
                   5},
        TimingCase{"WaitSecondsScale0", [](int* f) { return ResumeFrame(WaitSeconds{0.5f}, f); }, kQuarters, 0.0f, 0},
        TimingCase{"WaitRealtimeScale0", [](int* f) { return ResumeFrame(WaitRealtime{0.5f}, f); }, kQuarters, 0.0f, 3},
        // A 5-second frame: real time jumps, scaled time only by the maximum delta (1/3 s).
        TimingCase{"WaitRealtimeStall", [](int* f) { return ResumeFrame(WaitRealtime{2.0f}, f); }, kStall, 1.0f, 2},
        TimingCase{"WaitSecondsStall", [](int* f) { return ResumeFrame(WaitSeconds{2.0f}, f); }, kStall, 1.0f, 9},
        TimingCase{"NextPhysicsStep", [](int* f) { return ResumeFrame(NextPhysicsStep{}, f); }, kQuarters, 1.0f, 2},
        TimingCase{"NextPhysicsStepScale0", [](int* f) { return ResumeFrame(NextPhysicsStep{}, f); }, kQuarters, 0.0f,
                   0},
        TimingCase{"WaitUntilLater",
                   [](int* f) { return ResumeFrame(WaitUntil{[] { return Time::frameCount() >= 3; }}, f); }, kQuarters,
                   1.0f, 3},
        TimingCase{"WaitUntilAtOnce", [](int* f) { return ResumeFrame(WaitUntil{[] { return true; }}, f); }, kQuarters,
                   1.0f, 1},
        TimingCase{"WaitWhile", [](int* f) { return ResumeFrame(WaitWhile{[] { return Time::frameCount() < 4; }}, f); },
                   kQuarters, 1.0f, 4}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- scheduling

class RoutineTest : public TestSupport::EngineTest {
 protected:
  Trace trace;
};

// Starts D while a resume pass is running, to show that D's own wait is not served by that same
// pass.
Routine StartsAnotherOnNextFrame(Trace* trace, Behaviour* host) {
  co_await NextFrame{};
  trace->push_back(At("B"));
  host->StartRoutine(Ticker(trace, "D", 1));
}

// D starts during frame 1, so it first records in frame 2. It comes after C because it was started
// later.
TEST_F(RoutineTest, ResumesAfterUpdateInStartOrderAndWaitsMadeInAPassWaitForTheNext) {
  Host* host = MakeHost();
  host->trace = &trace;
  host->StartRoutine(Ticker(&trace, "A", 2));
  host->StartRoutine(StartsAnotherOnNextFrame(&trace, host));
  host->StartRoutine(Ticker(&trace, "C", 2));
  Step();
  EXPECT_EQ(trace, (Trace{"Update", "A@1", "B@1", "C@1", "LateUpdate"}));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (Trace{"Update", "A@2", "C@2", "D@2", "LateUpdate"}));
}

Routine CountPhysicsSteps(int* steps, bool* inFixedStep) {
  for (;;) {
    co_await NextPhysicsStep{};
    ++*steps;
    *inFixedStep = Time::inFixedTimeStep();
  }
}

TEST_F(RoutineTest, PhysicsWaitsResumeOncePerFixedStep) {
  int steps = 0;
  bool inFixedStep = false;
  MakeHost()->StartRoutine(CountPhysicsSteps(&steps, &inFixedStep));
  Step(1, 0.1f);
  // The 0.1 s frame holds five fixed steps, and the routine's new wait is met by each following
  // step of the same frame.
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(inFixedStep);
}

Routine Child(Trace* trace) {
  trace->push_back(At("child starts"));
  co_await NextFrame{};
  trace->push_back(At("child ends"));
}

Routine Parent(Trace* trace) {
  trace->push_back(At("parent starts"));
  co_await Child(trace);
  trace->push_back(At("parent resumes"));
  Routine named = Child(trace);
  // Awaiting a named routine takes its contents, leaving the variable empty.
  co_await named;
  co_await named;  // empty once awaited: does not suspend
  co_await Routine{};
  trace->push_back(At("parent ends"));
}

// Starting runs parent and child up to the child's wait before any frame has passed, hence "@0"
// and two live frames. When the child ends, the parent goes on in the same pass and starts its
// second child in frame 1.
TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndTheOuterResumesInTheSamePass) {
  RoutineHandle handle = MakeHost()->StartRoutine(Parent(&trace));
  EXPECT_EQ(trace, (Trace{"parent starts@0", "child starts@0"}));
  EXPECT_EQ(Routine::LiveFrames(), 2u);
  Step();
  EXPECT_EQ(trace, (Trace{"parent starts@0", "child starts@0", "child ends@1", "parent resumes@1", "child starts@1"}));
  Step();
  EXPECT_EQ(trace.back(), "parent ends@2");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(Routine::LiveFrames(), 0u);
}

Routine ThrowsOnNextFrame() {
  co_await NextFrame{};
  throw std::runtime_error("nested boom");
}

Routine AwaitsThrower(Trace* trace) {
  co_await ThrowsOnNextFrame();
  trace->push_back("outer resumed");
}

Routine ThrowsAtOnce() {
  throw std::runtime_error("first step boom");
  // Never reached, but it makes the function a coroutine, so the throw happens inside the routine
  // and not in the caller's argument.
  co_return;
}

Routine PredicateThrows() {
  co_await WaitUntil{[]() -> bool {
    // False at frame 0, so the routine gets parked first and the throw comes from a later check by
    // the scheduler.
    if (Time::frameCount() >= 1) throw std::runtime_error("predicate boom");
    return false;
  }};
}

// The log order follows the time of failure: ThrowsAtOnce fails inside StartRoutine, and the other
// two in the first step in start order. The nested exception ends both the thrower and its awaiter
// but is logged once.
TEST_F(RoutineTest, ExceptionEndsTheRoutineAndItsAwaitersIsLoggedAndOthersRunOn) {
  Host* host = MakeHost();
  RoutineHandle outer = host->StartRoutine(AwaitsThrower(&trace));
  RoutineHandle atOnce = host->StartRoutine(ThrowsAtOnce());
  RoutineHandle predicate = host->StartRoutine(PredicateThrows());
  host->StartRoutine(Ticker(&trace, "bystander", 3));
  EXPECT_FALSE(atOnce.IsRunning());
  Step(3);
  EXPECT_FALSE(outer.IsRunning());
  EXPECT_FALSE(predicate.IsRunning());
  EXPECT_EQ(trace, (Trace{"bystander@1", "bystander@2", "bystander@3"}));
  auto entries = log().Entries(LogType::Exception);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "Exception in RoutineHost.Routine: first step boom");
  EXPECT_EQ(entries[1].text, "Exception in RoutineHost.Routine: nested boom");
  EXPECT_EQ(entries[2].text, "Exception in RoutineHost.Routine: predicate boom");
  EXPECT_EQ(Routine::LiveFrames(), 0u);
}

// Nests depth + 1 routines, each waiting for the next. The innermost parks for good or for one
// frame, and each level that finishes adds one to *ended.
Routine Deep(int depth, bool parkForever, int* ended) {
  if (depth > 0)
    co_await Deep(depth - 1, parkForever, ended);
  else if (parkForever)
    co_await WaitUntil{[] { return false; }};
  else
    co_await NextFrame{};
  ++*ended;
}

Routine Instant(int* count) {
  ++*count;
  co_return;
}

// Awaits routines that finish without suspending, so the whole loop runs inside the starting call.
Routine ManyInOrder(int times, int* count) {
  for (int i = 0; i < times; ++i) co_await Instant(count);
}

// Covers three ways a deep chain could use up the stack: unwinding 200001 nested routines in one
// step, 200000 awaits in a row that complete at once, and destroying a parked chain. In the last
// case *ended stays 0, as stopped routines are destroyed and not run to their end.
TEST_F(RoutineTest, TwoHundredThousandNestedAwaitsNeitherOverflowTheStackNorLeak) {
  constexpr int kDepth = 200000;
  Host* host = MakeHost();

  int ended = 0;
  host->StartRoutine(Deep(kDepth, false, &ended));
  EXPECT_EQ(Routine::LiveFrames(), static_cast<std::size_t>(kDepth + 1));
  Step();
  EXPECT_EQ(ended, kDepth + 1);
  EXPECT_EQ(Routine::LiveFrames(), 0u);

  int count = 0;
  host->StartRoutine(ManyInOrder(kDepth, &count));
  EXPECT_EQ(count, kDepth);

  ended = 0;
  host->StartRoutine(Deep(kDepth, true, &ended));
  Step();
  host->StopAllRoutines();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Routine::LiveFrames(), 0u);
}

// ---------------------------------------------------------------- lifetime

TEST_F(RoutineTest, DeactivatingTheHostStopsItsRoutinesAndDisablingItDoesNot) {
  SceneObject* parent = SceneObject::Create("parent");
  Host* host = MakeHost();
  host->transform().SetParent(&parent->transform());
  host->StartRoutine(Parent(&trace));
  host->StartRoutine(Forever());

  host->SetEnabled(false);
  Step();
  EXPECT_EQ(trace.back(), "child starts@1");
  // Parent, its second child and Forever are alive: a disabled host still runs its routines.
  EXPECT_EQ(Routine::LiveFrames(), 3u);

  parent->SetActive(false);
  EXPECT_EQ(Routine::LiveFrames(), 0u);
  // Activating again does not bring the stopped routines back, so the trace stays as it was.
  parent->SetActive(true);
  host->SetEnabled(true);
  Step(2);
  EXPECT_EQ(trace.back(), "child starts@1");

  host->StartRoutine(Forever());
  Destroy(parent);
  // Destroy takes effect during the next step; until then the routine remains.
  EXPECT_EQ(Routine::LiveFrames(), 1u);
  Step();
  EXPECT_EQ(Routine::LiveFrames(), 0u);
}

Routine Marks(bool* ran) {
  *ran = true;
  co_await NextFrame{};
}

// A refused start must also free the routine passed to it without running any of it, so ran stays
// false and no frame is left.
TEST_F(RoutineTest, StartIsRefusedOnAMissingHostAndStopIsSafeOnAnyHandle) {
  bool ran = false;
  Host* inactive = MakeHost("inactive");
  inactive->sceneObject().SetActive(false);
  EXPECT_FALSE(inactive->StartRoutine(Marks(&ran)));
  Host* destroyed = MakeHost("destroyed");
  DestroyImmediate(destroyed);
  EXPECT_FALSE(destroyed->StartRoutine(Marks(&ran)));
  EXPECT_FALSE(runtime().Module<RoutineScheduler>().Start(nullptr, Marks(&ran)));
  EXPECT_FALSE(ran);
  EXPECT_EQ(Routine::LiveFrames(), 0u);

  Host* host = MakeHost();
  Host* other = MakeHost("other");
  other->SetEnabled(false);  // a disabled behaviour on an active object may run routines
  RoutineHandle finished = host->StartRoutine(Ticker(&trace, "t", 1));
  RoutineHandle waiting = host->StartRoutine(Ticker(&trace, "w", 5));
  RoutineHandle others = other->StartRoutine(Forever());
  EXPECT_TRUE(others);
  Step();
  EXPECT_FALSE(finished.IsRunning());
  host->StopRoutine(finished);
  host->StopRoutine(RoutineHandle{});
  // A host can stop only its own routines, so the other host's one keeps running.
  host->StopRoutine(others);
  EXPECT_TRUE(others.IsRunning());
  host->StopRoutine(waiting);
  EXPECT_FALSE(waiting.IsRunning());
  // Only the endless routine of the other host is left.
  EXPECT_EQ(Routine::LiveFrames(), 1u);
  Step();
  EXPECT_EQ(trace, (Trace{"t@1", "w@1"}));
}

// The ways in which a running routine can bring about its own end.
enum class SelfStop { StopAll, Deactivate, DestroyImmediately };

Routine StopsItself(Trace* trace, Host* host, SelfStop how) {
  co_await NextFrame{};
  switch (how) {
    case SelfStop::StopAll: host->StopAllRoutines(); break;
    case SelfStop::Deactivate: host->sceneObject().SetActive(false); break;
    case SelfStop::DestroyImmediately: DestroyImmediate(&host->sceneObject()); break;
  }
  // The routine is still executing after the stop, so it can go on until it next awaits. That
  // await ends it, and Child never records its start.
  trace->push_back("runs on to its next wait");
  co_await Child(trace);
  trace->push_back("never");
}

// Each pass makes a new host, since the earlier one may be inactive or destroyed.
TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  for (SelfStop how : {SelfStop::StopAll, SelfStop::Deactivate, SelfStop::DestroyImmediately}) {
    trace.clear();
    Host* host = MakeHost();
    RoutineHandle handle = host->StartRoutine(StopsItself(&trace, host, how));
    Step();
    EXPECT_EQ(trace, (Trace{"runs on to its next wait"})) << static_cast<int>(how);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Routine::LiveFrames(), 0u);
  }
}

TEST_F(RoutineTest, APersistentHostRunsRoutinesThatOutliveTheirStarter) {
  Host* keeper = MakeHost("keeper");
  Scene::DontDestroyOnLoad(&keeper->sceneObject());
  Host* starter = MakeHost("starter");
  // The starter only triggers the start; the routine belongs to keeper, so it ends with keeper and
  // not with the starter.
  starter->onNextUpdate = [&](Host&) { keeper->StartRoutine(Ticker(&trace, "kept", 3)); };
  Scene::Register("RoutineTest.Next", [] {});
  Step();
  Scene::Load("RoutineTest.Next");
  Step();
  EXPECT_EQ(Scene::Find("starter"), nullptr);
  Step(2);
  // Started in the Update of frame 1, it first resumes in frame 2, after the scene change, and
  // goes on to frame 4.
  EXPECT_EQ(trace, (Trace{"kept@2", "kept@3", "kept@4"}));
}

}  // namespace
