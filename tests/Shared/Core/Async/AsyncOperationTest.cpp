/*
 * Pins down the contracts of the async operation types: completion, failure reasons, callbacks,
 * typed data and results, combined queries over several operations, and a timeout. An operation is
 * a plain state holder that its owner completes by calling Success or Fail, which runs the
 * callback before returning. The combined queries keep no state of their own about the outcome and
 * read the operations when asked. Only the timeout test needs the engine fixture, because it moves
 * the engine clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "Shared/Core/Async/MultiAsyncOperation.h"
#include "Shared/Core/Async/ResultAsyncOperationImpl.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Async/TimeOut.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Async;

namespace {

TEST(SharedAsyncOperationTest, StartsPendingAndCompletesEitherWay) {
  SharedAsyncOperation<> ok;
  EXPECT_FALSE(ok.IsComplete());
  EXPECT_FALSE(ok.IsSuccess());
  EXPECT_FALSE(ok.FailReason().has_value());
  // Success returns the operation itself, so it can be completed and returned in one expression.
  EXPECT_EQ(&ok.Success(), &ok);
  EXPECT_TRUE(ok.IsComplete());
  EXPECT_TRUE(ok.IsSuccess());

  SharedAsyncOperation<> failed;
  failed.Fail("IsInitialized=false");
  EXPECT_TRUE(failed.IsComplete());
  EXPECT_FALSE(failed.IsSuccess());
  EXPECT_EQ(failed.FailReason(), "IsInitialized=false");
}

// Completion is not a one-time event: the last call decides success, and the callback runs each
// time. Success does not clear the fail reason, so a reason alone does not prove failure and
// IsSuccess must be asked.
TEST(SharedAsyncOperationTest, CompletingAgainIsNotGuardedAndCallsTheCallbackEachTime) {
  SharedAsyncOperation<> op;
  int calls = 0;
  op.SetOnCompleteEvent([&] { ++calls; });
  op.Fail("x");
  op.Success();
  EXPECT_TRUE(op.IsComplete());
  EXPECT_TRUE(op.IsSuccess());
  EXPECT_EQ(op.FailReason(), "x");  // the earlier reason stays
  EXPECT_EQ(calls, 2);
  op.Fail("y");
  EXPECT_FALSE(op.IsSuccess());
  EXPECT_EQ(op.FailReason(), "y");
  EXPECT_EQ(calls, 3);
}

// Setting a callback on a completed operation does not run it, so a caller that may come late has
// to check IsComplete itself.
TEST(SharedAsyncOperationTest, ALateCallbackIsNotReplayedButRunsAtTheNextCompletion) {
  SharedAsyncOperation<> op;
  op.Success();
  int calls = 0;
  op.SetOnCompleteEvent([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  op.Success();
  EXPECT_EQ(calls, 1);
}

// The callback may change or destroy the operation that is running it. Completion therefore has to
// keep the running function alive by itself and must not touch the operation once the callback has
// returned.
TEST(SharedAsyncOperationTest, ACallbackMayReplaceItselfOrDropTheLastOwner) {
  auto op = std::make_shared<SharedAsyncOperation<>>();
  int first = 0;
  int second = 0;
  op->SetOnCompleteEvent([&, raw = op.get()] {
    ++first;
    raw->SetOnCompleteEvent([&] { ++second; });  // destroys the running function's original
  });
  op->Success();
  op->Success();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  std::weak_ptr<SharedAsyncOperation<>> watch = op;
  // The test holds the only shared owner, so this reset destroys the operation while its Fail is
  // still on the stack.
  op->SetOnCompleteEvent([&op] { op.reset(); });
  op->Fail("gone");
  EXPECT_TRUE(watch.expired());
}

// The list is flat, with keys and values taking turns. A last element without a partner is
// dropped, and a repeated key keeps its latest value, here 2.5 for a. An empty list still adds
// braces, unlike the form without a list. Keys become text, so false turns into False, while
// values keep their JSON type and a float prints as 0.1 without extra digits.
TEST(SharedAsyncOperationTest, TheListFormOfFailAppendsThePairsAsJson) {
  struct Case {
    std::string name;
    std::function<void(SharedAsyncOperation<>&)> fail;
    std::string reason;
  };
  const Case cases[] = {
      {"one pair", [](auto& op) { op.Fail("Timeout", {"service", "AudioService"}); }, R"(Timeout {"service":"AudioService"})"},
      {"no pairs", [](auto& op) { op.Fail("Timeout", {}); }, "Timeout {}"},
      {"odd element ignored", [](auto& op) { op.Fail("r", {"a", 1, "b"}); }, R"(r {"a":1})"},
      {"repeated key", [](auto& op) { op.Fail("r", {"a", 1, "b", true, "a", 2.5}); }, R"(r {"a":2.5,"b":true})"},
      {"keys by their text", [](auto& op) { op.Fail("r", {7, nullptr, false, 0.1f}); }, R"(r {"7":null,"False":0.1})"},
  };
  for (const Case& c : cases) {
    SharedAsyncOperation<> op;
    c.fail(op);
    EXPECT_TRUE(op.IsComplete()) << c.name;
    EXPECT_FALSE(op.IsSuccess()) << c.name;
    EXPECT_EQ(op.FailReason(), c.reason) << c.name;
  }
}

// The exception comes before any state changes, so the operation stays pending and can still be
// completed.
TEST(SharedAsyncOperationTest, ANullKeyInTheListFormIsTheCallersErrorAndCompletesNothing) {
  SharedAsyncOperation<> op;
  EXPECT_THROW(op.Fail("r", {nullptr, 1}), std::invalid_argument);
  EXPECT_FALSE(op.IsComplete());
}

TEST(SharedAsyncOperationTest, TheTypedOperationCarriesDataAndReturnsItselfTyped) {
  auto op = std::make_shared<SharedAsyncOperation<std::string>>("loading");
  EXPECT_EQ(op->Data(), "loading");
  op->Data() += "...";
  SharedAsyncOperation<std::string>& same = op->Success();
  EXPECT_EQ(same.Data(), "loading...");
  same.SetData("done");

  // Completing through the interface acts on the same state.
  std::shared_ptr<IAsyncOperation<>> untyped = op;
  int calls = 0;
  untyped->SetOnCompleteEvent([&] { ++calls; });
  untyped->Fail("step", {"k", "v"});
  EXPECT_FALSE(op->IsSuccess());
  EXPECT_EQ(op->FailReason(), R"(step {"k":"v"})");
  EXPECT_EQ(calls, 1);
  std::shared_ptr<IAsyncOperation<std::string>> typed = op;
  EXPECT_EQ(typed->Data(), "done");
}

TEST(ResultAsyncOperationImplTest, CompletesWithOrWithoutAResult) {
  ResultAsyncOperationImpl<int> op;
  int calls = 0;
  op.SetOnCompleteEvent([&] { ++calls; });
  // Before any completion the result is a value-initialised int, so a 0 does not tell whether a
  // result was given.
  EXPECT_EQ(op.Result(), 0);
  EXPECT_EQ(op.SuccessWithResult(42).Result(), 42);
  EXPECT_TRUE(op.IsSuccess());
  op.Fail("x", {"a", 1});
  EXPECT_FALSE(op.IsSuccess());
  EXPECT_EQ(op.FailReason(), R"(x {"a":1})");
  op.Success();
  EXPECT_TRUE(op.IsSuccess());
  EXPECT_EQ(op.Result(), 42);  // Success leaves the result
  EXPECT_EQ(calls, 3);

  std::shared_ptr<IResultAsyncOperation<int>> viaInterface = std::make_shared<ResultAsyncOperationImpl<int>>();
  viaInterface->SuccessWithResult(7);
  EXPECT_TRUE(viaInterface->IsComplete());
  EXPECT_EQ(viaInterface->Result(), 7);
}

// The usual rule for empty sets: each all-query is true and each any-query false. A caller that
// must tell no operations from finished ones can't do it with these queries alone.
TEST(MultiAsyncOperationTest, AnEmptySetIsAllAndNotAny) {
  MultiAsyncOperation multi;
  EXPECT_TRUE(multi.IsAllOperationComplete());
  EXPECT_TRUE(multi.IsAllOperationSuccess());
  EXPECT_TRUE(multi.IsAllOperationFailed());
  EXPECT_FALSE(multi.IsAnyOperationComplete());
  EXPECT_FALSE(multi.IsAnyOperationSuccess());
  EXPECT_FALSE(multi.IsAnyOperationFailed());
}

TEST(MultiAsyncOperationTest, TestsReadTheOperationsAtTheMomentOfTheCall) {
  auto pending = std::make_shared<SharedAsyncOperation<>>();
  auto ok = std::make_shared<SharedAsyncOperation<int>>(1);
  auto bad = std::make_shared<ResultAsyncOperationImpl<int>>();
  ok->Success();
  bad->Fail("x");
  auto other = std::make_shared<SharedAsyncOperation<>>();

  MultiAsyncOperation multi;
  // Add chains and takes several operations of different types at once. The null entry and the
  // repeated one do no harm: the all-queries below still turn true once the real operations allow
  // it.
  multi.Add(pending, ok).Add(bad, ok, nullptr);
  EXPECT_FALSE(multi.IsAllOperationComplete());
  EXPECT_TRUE(multi.IsAnyOperationComplete());
  EXPECT_TRUE(multi.IsAnyOperationSuccess());
  EXPECT_TRUE(multi.IsAnyOperationFailed());

  pending->Success();
  EXPECT_TRUE(multi.IsAllOperationComplete());
  EXPECT_FALSE(multi.IsAllOperationSuccess());
  EXPECT_FALSE(multi.IsAllOperationFailed());
  bad->Success();
  EXPECT_TRUE(multi.IsAllOperationSuccess());
  EXPECT_FALSE(multi.IsAnyOperationFailed());

  MultiAsyncOperation failures;
  failures.Add(bad, other);
  bad->Fail("again");
  // A pending operation does not count as failed, so one failure out of two is not enough until
  // the other fails as well.
  EXPECT_FALSE(failures.IsAllOperationFailed());
  other->Fail("too");
  EXPECT_TRUE(failures.IsAllOperationFailed());
  EXPECT_FALSE(failures.IsAnyOperationSuccess());
}

class AsyncTimeOutTest : public TestSupport::EngineTest {};

// A timer that was never started already counts as expired. After Start the limit is inclusive:
// 4999 ms is still running and 5000 ms is expired.
TEST_F(AsyncTimeOutTest, ExpiresAfterItsSecondsAndWhenTheClockGoesBack) {
  TimeOut notStarted(5.0f);
  EXPECT_TRUE(notStarted.IsTimeout());

  TimeOut timeout(5.0f);
  EXPECT_EQ(&timeout.Start(), &timeout);
  EXPECT_FALSE(timeout.IsTimeout());
  Engine::Clock::Advance(std::chrono::milliseconds(4999));
  EXPECT_FALSE(timeout.IsTimeout());
  Engine::Clock::Advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(timeout.IsTimeout());

  timeout.Start();
  // One second before the start the elapsed time is negative. That counts as expired, so a clock
  // set back can't prolong the wait.
  Engine::Clock::Advance(-std::chrono::seconds(1));
  EXPECT_TRUE(timeout.IsTimeout());
}

}  // namespace
