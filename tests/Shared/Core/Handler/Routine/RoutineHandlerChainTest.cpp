/*
 * Checks in which frame routine chains start and finish their members, in sequence and in
 * parallel. The routines write entries such as "a end@3" to a trace, pairing an event with the
 * frame count, so one comparison covers both order and timing. Run starts a chain on the host
 * component and carries it to its first wait at once; Step then advances the frames that the
 * waiting routines need.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/Core/Handler/Routine/ParallelRoutineHandlerChain.h"
#include "Shared/Core/Handler/Routine/SequenceRoutineHandlerChain.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Handler::Routine;
using namespace Shared::Core::IoC;
using Shared::Service::Schedule::SharedRoutineServiceExtensions;

namespace {

using Trace = std::vector<std::string>;

std::string At(const std::string& what) { return what + "@" + std::to_string(Engine::Time::frameCount()); }

// The name is taken by value because the coroutine goes on after the call that made it has
// returned. Started in frame 1 with two frames to wait, it writes its end entry in frame 3; a
// failing one throws before that entry.
Engine::Routine Steps(Trace* trace, std::string name, int frames, bool fail) {
  trace->push_back(At(name));
  for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
  if (fail) throw std::runtime_error(name + " failed");
  trace->push_back(At(name + " end"));
}

// Waits `frames` frames after its first step, failing at the end when told.
struct Waiter : IRoutineHandler<> {
  Waiter(Trace* t, std::string n, int f, bool fl = false) : trace(t), name(std::move(n)), frames(f), fail(fl) {}
  Engine::Routine Handle() override { return Steps(trace, name, frames, fail); }
  Trace* trace;
  std::string name;
  int frames;
  bool fail;
};

// The chain is held by plain pointer and must outlive the routine. The last entry is written only
// if the chain ends without an error.
Engine::Routine Drive(IRoutineHandler<>* chain, Trace* trace) {
  co_await chain->Handle();
  trace->push_back(At("chain end"));
}

class RoutineHandlerChainTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    host = Engine::SceneObject::Create("holder")->AddComponent<Shared::Core::LifeCycle::AppLifeCycle>();
    SharedRoutineServiceExtensions::SetRoutineHost(host);
    // Moves to frame 1, the frame in which the expected traces begin.
    Step();
  }
  void Run(IRoutineHandler<>& chain) { SharedRoutineServiceExtensions::StartSharedRoutine(Drive(&chain, &trace)); }
  Shared::Core::LifeCycle::AppLifeCycle* host = nullptr;
  Trace trace;
};

TEST_F(RoutineHandlerChainTest, ASequenceRunsEachRoutineToItsEndBeforeTheNext) {
  Waiter a(&trace, "a", 2), b(&trace, "b", 1);
  SequenceRoutineHandlerChain chain({&a, nullptr, &b});
  Run(chain);
  Step(3);
  // The null is skipped. a starts in frame 1 and ends two frames later in 3; b starts in that same
  // frame and ends in 4, and so does the chain.
  EXPECT_EQ(trace, (Trace{"a@1", "a end@3", "b@3", "b end@4", "chain end@4"}));
}

TEST_F(RoutineHandlerChainTest, AnErrorEndsTheSequenceWithIt) {
  Waiter a(&trace, "a", 1, true), b(&trace, "b", 1);
  SequenceRoutineHandlerChain chain({&a, &b});
  Run(chain);
  Step(3);
  // a throws in frame 2, so b never starts and there is no "chain end"; the error shows up in the
  // log instead.
  EXPECT_EQ(trace, Trace{"a@1"});
  EXPECT_EQ(log().CountContaining(Engine::LogType::Exception, "a failed"), 1u);
}

TEST_F(RoutineHandlerChainTest, AParallelChainEndsInItsFirstFrameWhileTheStartedRoutinesRunOn) {
  Waiter a(&trace, "a", 2, true), b(&trace, "b", 3);
  ParallelRoutineHandlerChain chain({&a, &b});
  Run(chain);
  // Checked before any Step: both members have run to their first wait and the chain has already
  // ended.
  EXPECT_EQ(trace, (Trace{"a@1", "b@1", "chain end@1"}));
  Step(3);
  // The failure of one leaves the other running.
  EXPECT_EQ(trace, (Trace{"a@1", "b@1", "chain end@1", "b end@4"}));
  EXPECT_EQ(log().CountContaining(Engine::LogType::Exception, "a failed"), 1u);
}

TEST_F(RoutineHandlerChainTest, EmptyChainsEndAtOnce) {
  SequenceRoutineHandlerChain sequence({});
  ParallelCoroutineHandlerChain parallel({});
  Run(sequence);
  Run(parallel);
  EXPECT_EQ(trace, (Trace{"chain end@1", "chain end@1"}));
}

struct ILevelPlayPreInitHandler {
  virtual ~ILevelPlayPreInitHandler() = default;
};
// Global because the container constructs LazyPre itself and cannot pass it the fixture's trace.
Trace g_trace;
struct LazyPre : ILevelPlayPreInitHandler, ICoroutineHandler {
  static constexpr std::string_view kFullName = "Test.LazyPre";
  Engine::Routine Handle() override { return Steps(&g_trace, "pre", 1, false); }
};
struct NotAHandler : ILevelPlayPreInitHandler {
  static constexpr std::string_view kFullName = "Test.NotAHandler";
};

TEST_F(RoutineHandlerChainTest, AMarkerChainCreatesItsLazyMembersAndSkipsObjectsWithoutTheHandler) {
  g_trace.clear();
  IoCExtensions::Reset();
  Container container;
  IoCExtensions::SetInstance(&container);
  container.Add(MakeBinding<NotAHandler, ILevelPlayPreInitHandler>(std::string(NotAHandler::kFullName), false));
  container.Add(MakeBinding<LazyPre, ILevelPlayPreInitHandler>(std::string(LazyPre::kFullName), false));
  container.FinishInstall();
  auto chain = ParallelRoutineHandlerChain::CreateChainFromType<ILevelPlayPreInitHandler>();
  // Both are created, in binding order, since an object must exist before it can be checked for
  // the handler interface.
  EXPECT_EQ(container.CreatedNames(), (std::vector<std::string>{"Test.NotAHandler", "Test.LazyPre"}));
  ASSERT_EQ(chain.handlers().size(), 1u);
  Run(chain);
  Step();
  EXPECT_EQ(g_trace, (Trace{"pre@1", "pre end@2"}));
  // The container is local to this test, so the published pointer is dropped before it goes.
  IoCExtensions::Reset();
}

}  // namespace
