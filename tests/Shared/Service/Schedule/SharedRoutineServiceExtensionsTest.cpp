/*
 * Tests static helpers that run coroutines on one shared host object. Two nested routines write
 * the frame number at each stage into a trace, so the tests can tell what ran and when. A host has
 * to be set before a routine is started; without one the routine's body does not even begin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Support/EngineFixture.h"

using Shared::Core::LifeCycle::AppLifeCycle;
using Shared::Service::Schedule::SharedRoutineServiceExtensions;

namespace {

using Trace = std::vector<std::string>;

Engine::Routine Inner(Trace* trace) {
  trace->push_back("inner@" + std::to_string(Engine::Time::frameCount()));
  co_await Engine::NextFrame{};
  trace->push_back("inner end@" + std::to_string(Engine::Time::frameCount()));
}

Engine::Routine Outer(Trace* trace) {
  trace->push_back("outer@" + std::to_string(Engine::Time::frameCount()));
  // The inner routine starts in the same frame, and this one goes on in the frame in which the
  // inner one ends, with no frame lost between them.
  co_await Inner(trace);
  trace->push_back("outer end@" + std::to_string(Engine::Time::frameCount()));
  co_await Engine::NextFrame{};
  // Would be reached one frame after "outer end"; the test stops the routine before that.
  trace->push_back("never");
}

class SharedRoutineServiceExtensionsTest : public TestSupport::EngineTest {
 protected:
  AppLifeCycle* MakeHost() {
    auto* host = Engine::SceneObject::Create("holder")->AddComponent<AppLifeCycle>();
    SharedRoutineServiceExtensions::SetRoutineHost(host);
    return host;
  }
  Trace trace;
};

TEST_F(SharedRoutineServiceExtensionsTest, WithoutAHostNothingRunsAndTheHandleIsEmpty) {
  EXPECT_FALSE(SharedRoutineServiceExtensions::StartSharedRoutine(Outer(&trace)));
  AppLifeCycle* host = MakeHost();
  // A host that was set and then destroyed must read as no host, not as a stale pointer.
  Engine::Destroy(&host->sceneObject());
  Step();
  EXPECT_EQ(SharedRoutineServiceExtensions::RoutineHost(), nullptr);
  EXPECT_FALSE(SharedRoutineServiceExtensions::StartSharedCoroutine(Outer(&trace)));
  EXPECT_TRUE(trace.empty());
}

TEST_F(SharedRoutineServiceExtensionsTest, RunsAtOnceToTheFirstWaitNestedFirstThenOncePerFrameUntilStopped) {
  MakeHost();
  Step();
  Engine::RoutineHandle handle = SharedRoutineServiceExtensions::StartSharedRoutine(Outer(&trace));
  EXPECT_EQ(trace, (Trace{"outer@1", "inner@1"}));
  Step();
  EXPECT_EQ(trace, (Trace{"outer@1", "inner@1", "inner end@2", "outer end@2"}));
  SharedRoutineServiceExtensions::StopSharedRoutine(handle);
  // One frame would be enough to reach the last entry, so two without a fifth entry show that the
  // stop held.
  Step(2);
  EXPECT_EQ(trace.size(), 4u);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
