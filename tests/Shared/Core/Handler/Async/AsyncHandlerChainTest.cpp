/*
 * Tests four ways to run asynchronous steps as a chain: stop at the first failure, stop at the
 * first success, run in order regardless of failures, or start all together. Handle returns one
 * operation for the whole run, and a routine on the shared host drives the steps. Scripted steps
 * log each call with its frame number, so the tests can check order, arguments and the number of
 * frames spent waiting. Pending steps are completed by hand, and Step then lets the routine
 * notice.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/Core/Handler/Async/AsyncHandlerChain.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Handler::Async;
using Shared::Core::Async::IAsyncOperation;
using Shared::Core::Async::SharedAsyncOperation;
using Shared::Service::Schedule::SharedRoutineServiceExtensions;

namespace {

enum class Outcome { Succeed, Fail, Pending, Throw, None };

// Shared by all scripted steps so that the order across steps is visible. It outlives a test and
// is therefore cleared in set-up.
std::vector<std::string> g_calls;

// A step whose operation succeeds or fails at once, stays pending until the test completes it,
// or that throws or returns nothing. Records its calls with the frame and argument.
template <class... Args>
struct Scripted : IAsyncHandler<Args...> {
  explicit Scripted(std::string n, Outcome o = Outcome::Succeed) : name(std::move(n)), outcome(o) {}
  std::shared_ptr<IAsyncOperation<>> Handle(Args... args) override {
    // An entry reads name@frame, followed by a colon and the value for each argument, such as
    // video@1:7.
    std::string call = name + "@" + std::to_string(Engine::Time::frameCount());
    ((call += ":" + std::to_string(args)), ...);
    g_calls.push_back(call);
    auto op = std::make_shared<SharedAsyncOperation<>>();
    switch (outcome) {
      case Outcome::Succeed: op->Success(); break;
      case Outcome::Fail: op->Fail(name + " failed"); break;
      case Outcome::Pending: pending = op; break;
      case Outcome::Throw: throw std::runtime_error(name + " threw");
      case Outcome::None: return nullptr;
    }
    return op;
  }
  std::string name;
  Outcome outcome;
  // Null until Handle has run with the outcome Pending. A step the chain has not reached yet has
  // nothing to complete.
  std::shared_ptr<SharedAsyncOperation<>> pending;
};

// The steps need separate types because a chain names a failed step by its type's kFullName and
// not by the instance name.
struct First : Scripted<> {
  static constexpr std::string_view kFullName = "Test.Async.First";
  using Scripted::Scripted;
};
struct Second : Scripted<> {
  static constexpr std::string_view kFullName = "Test.Async.Second";
  using Scripted::Scripted;
};
struct Third : Scripted<> {
  static constexpr std::string_view kFullName = "Test.Async.Third";
  using Scripted::Scripted;
};
struct Fetcher : Scripted<int> {
  static constexpr std::string_view kFullName = "Test.Async.Fetcher";
  using Scripted::Scripted;
};

using Calls = std::vector<std::string>;

class AsyncHandlerChainTest : public TestSupport::EngineTest {
 protected:
  // The routine host is static state, so it is set again for each test. The one Step puts the
  // tests at frame 1, which the expected call entries count from.
  void SetUp() override {
    g_calls.clear();
    auto* host = Engine::SceneObject::Create("holder")->AddComponent<Shared::Core::LifeCycle::AppLifeCycle>();
    SharedRoutineServiceExtensions::SetRoutineHost(host);
    Step();
  }
  // A fatal assertion leaves just this helper, so the checks after it are skipped while the
  // calling test carries on.
  static void ExpectFailed(const std::shared_ptr<IAsyncOperation<>>& op, const std::string& reason) {
    ASSERT_TRUE(op->IsComplete());
    EXPECT_FALSE(op->IsSuccess());
    EXPECT_EQ(op->FailReason(), reason);
  }
  static void ExpectSucceeded(const std::shared_ptr<IAsyncOperation<>>& op) {
    ASSERT_TRUE(op->IsComplete());
    EXPECT_TRUE(op->IsSuccess());
  }
};

// The first step starts in frame 1 and is still pending in frame 2. It is completed between
// frames, so the second step runs in frame 3. That one fails, and the third is never called.
TEST_F(AsyncHandlerChainTest, FailStopStopsAtTheFirstFailedStepAndNamesIt) {
  First a("a", Outcome::Pending);
  Second b("b", Outcome::Fail);
  Third c("c");
  FailStopAsyncHandlerChain<> chain({&a, &b, &c});
  auto op = chain.Handle();
  EXPECT_FALSE(op->IsComplete());
  Step();
  a.pending->Success();
  Step();
  EXPECT_EQ(g_calls, (Calls{"a@1", "b@3"}));
  ExpectFailed(op, "Test.Async.Second");

  g_calls.clear();
  // One step may appear twice in a chain. Both calls complete at once, so the result is ready
  // without a Step.
  auto all = FailStopAsyncHandlerChain<>({&c, &c}).Handle();
  ExpectSucceeded(all);
}

TEST_F(AsyncHandlerChainTest, SuccessStopSucceedsAtTheFirstSuccessfulStepAndFailsWhenAllFail) {
  First a("a");
  Second b("b");
  auto op = SuccessStopAsyncHandlerChain<>({&a, &b}).Handle();
  ExpectSucceeded(op);
  EXPECT_EQ(g_calls, Calls{"a@1"});

  First fa("fa", Outcome::Fail);
  Second fb("fb", Outcome::Pending);
  // The chain is a temporary and is gone before the pending step completes. The run must not
  // depend on the chain object, though the steps themselves have to live until it ends.
  auto failed = SuccessStopAsyncHandlerChain<>({&fa, &fb}).Handle();
  EXPECT_FALSE(failed->IsComplete());
  fb.pending->Fail("no fill");
  Step();
  ExpectFailed(failed, "all steps failed");
}

// The failed first step costs no frame, so the second starts in frame 1 as well. Two steps later
// it is frame 3 and the second is still pending; it fails, and the third runs in frame 4. The
// sequence succeeds even though two of its steps failed.
TEST_F(AsyncHandlerChainTest, ASequenceWaitsForEachStepIgnoresFailuresAndCostsNoFrameForCompleteOnes) {
  First a("a", Outcome::Fail);
  Second b("b", Outcome::Pending);
  Third c("c");
  SequenceAsyncHandlerChain<> chain({&a, &b, &c});
  auto op = chain.Handle();
  EXPECT_EQ(g_calls, (Calls{"a@1", "b@1"}));
  Step(2);
  EXPECT_FALSE(op->IsComplete());
  b.pending->Fail("late");
  Step();
  EXPECT_EQ(g_calls, (Calls{"a@1", "b@1", "c@4"}));
  ExpectSucceeded(op);

  // Each call is an independent run.
  g_calls.clear();
  // With no pending step left, the whole second run fits into frame 4 and is complete when Handle
  // returns.
  b.outcome = Outcome::Succeed;
  ExpectSucceeded(chain.Handle());
  EXPECT_EQ(g_calls, (Calls{"a@4", "b@4", "c@4"}));
}

// Success here means that everything has completed. Two of the three steps fail, and the chain
// still succeeds after the last one is done.
TEST_F(AsyncHandlerChainTest, AParallelChainCallsEveryStepInOneFrameAndSucceedsWhenAllComplete) {
  First a("a", Outcome::Pending);
  Second b("b", Outcome::Fail);
  Third c("c", Outcome::Pending);
  auto op = ParallelAsyncHandlerChain<>({&a, &b, &c}).Handle();
  EXPECT_EQ(g_calls, (Calls{"a@1", "b@1", "c@1"}));
  a.pending->Fail("x");
  Step();
  EXPECT_FALSE(op->IsComplete());
  c.pending->Success();
  Step();
  ExpectSucceeded(op);
}

// This includes the success-stop chain, which reports failure when all its steps fail but not when
// it has none.
TEST_F(AsyncHandlerChainTest, ChainsWithoutStepsSucceedAtOnce) {
  ExpectSucceeded(SequenceAsyncHandlerChain<>({}).Handle());
  ExpectSucceeded(ParallelAsyncHandlerChain<>({}).Handle());
  ExpectSucceeded(FailStopAsyncHandlerChain<>({}).Handle());
  ExpectSucceeded(SuccessStopAsyncHandlerChain<int>({}).Handle(1));
}

// A throwing step must not break the chain, so the exception is logged and the run goes on by the
// chain's own rule. The thrower is called in four of the five chains and the step without an
// operation in three, which gives the log counts at the end.
TEST_F(AsyncHandlerChainTest, AStepThatThrowsOrGivesNoOperationCountsAsAFailedStep) {
  First thrower("t", Outcome::Throw);
  Second none("n", Outcome::None);
  Third ok("ok");
  ExpectFailed(FailStopAsyncHandlerChain<>({&thrower, &ok}).Handle(), "Test.Async.First");
  ExpectFailed(FailStopAsyncHandlerChain<>({&none, &ok}).Handle(), "Test.Async.Second");
  ExpectSucceeded(SuccessStopAsyncHandlerChain<>({&thrower, &none, &ok}).Handle());
  ExpectSucceeded(SequenceAsyncHandlerChain<>({&thrower, &ok}).Handle());
  ExpectSucceeded(ParallelAsyncHandlerChain<>({&thrower, &none, &ok}).Handle());
  EXPECT_EQ(log().CountContaining(Engine::LogType::Exception, "Test.Async.First.Handle: t threw"), 4u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Test.Async.Second.Handle returned no operation"), 3u);
}

TEST_F(AsyncHandlerChainTest, TheTypedFormsPassTheirArgumentToEveryStep) {
  // The last step would leave a third entry in the call log if the chain went on after the first
  // success.
  Fetcher video("video", Outcome::Fail), still("static"), never("never");
  auto op = SuccessStopAsyncHandlerChain<int>({&video, &still, &never}).Handle(7);
  ExpectSucceeded(op);
  EXPECT_EQ(g_calls, (Calls{"video@1:7", "static@1:7"}));
  ExpectFailed(FailStopAsyncHandlerChain<int>({&video}).Handle(8), "Test.Async.Fetcher");
}

// The operation comes back already failed and not pending, so a caller waiting on it is not left
// hanging.
TEST_F(AsyncHandlerChainTest, WithoutARoutineHostNothingRunsAndTheOperationFails) {
  SharedRoutineServiceExtensions::SetRoutineHost(nullptr);
  First a("a");
  ExpectFailed(SequenceAsyncHandlerChain<>({&a}).Handle(), "SharedRoutineServiceExtensions: no routine host");
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
