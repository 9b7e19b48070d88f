// Chains of asynchronous steps that are themselves one step: Handle returns a new operation at
// once and runs the steps in a routine on the shared routine host, checking the current step's
// operation right away and then once per frame. The typed forms pass their argument to every step.
//  - SequenceAsyncHandlerChain: each step in turn; succeeds after the last, whatever they report.
//  - ParallelAsyncHandlerChain: every step in the same frame; succeeds when all have completed.
//  - FailStopAsyncHandlerChain: stops at the first failed step and fails with its full type name;
//    succeeds when every step succeeded.
//  - SuccessStopAsyncHandlerChain: stops at the first successful step and succeeds; fails with
//    "all steps failed" when every step failed.
// A step that throws, or returns no operation, counts as a failed step (logged), so the chain's
// operation always completes; a chain without steps succeeds on its first check. Without a
// routine host nothing runs and the operation fails at once.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/TypeName.h"
#include "Shared/Core/Async/MultiAsyncOperation.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Handler::Async {

// A step and the full type name of its class, which the stop chains report.
template <class... Args>
struct AsyncStep {
  template <class Impl>
    requires std::derived_from<Impl, IAsyncHandler<Args...>> && Engine::NamedType<Impl>
  AsyncStep(Impl* step) : handler(step), fullName(Impl::kFullName) {}  // NOLINT: steps convert implicitly

  IAsyncHandler<Args...>* handler;
  std::string_view fullName;
};

enum class AsyncChainRule { Sequence, Parallel, FailStop, SuccessStop };

template <AsyncChainRule Rule, class... Args>
class AsyncHandlerChain : public IAsyncHandler<Args...>, public Utilities::ISharedUtility {
  static_assert(sizeof...(Args) <= 1, "a chain passes at most one argument");

 public:
  using Step = AsyncStep<Args...>;
  static constexpr std::string_view kAllStepsFailed = "all steps failed";
  static constexpr std::string_view kNoRoutineHost = "SharedRoutineServiceExtensions: no routine host";

  // Null steps are left out.
  explicit AsyncHandlerChain(std::vector<Step> steps) : _steps(std::move(steps)) {
    std::erase_if(_steps, [](const Step& s) { return s.handler == nullptr; });
  }

  std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(Args... args) override {
    auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
    Engine::RoutineHandle run =
        Service::Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(Run(_steps, operation, args...));
    if (!run && !operation->IsComplete()) operation->Fail(std::string(kNoRoutineHost));
    return operation;
  }

  const std::vector<Step>& steps() const { return _steps; }

 private:
  using Operation = std::shared_ptr<Core::Async::IAsyncOperation<>>;

  // The step's operation; none (logged) when it throws or returns none.
  static Operation Call(const Step& step, Args... args) {
    try {
      if (Operation op = step.handler->Handle(args...)) return op;
      Engine::Log::Error(std::string(step.fullName) + ".Handle returned no operation");
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, std::string(step.fullName) + ".Handle");
    } catch (...) {
      Engine::Log::ExceptionText("Exception in " + std::string(step.fullName) + ".Handle: unknown exception");
    }
    return nullptr;
  }

  // Parameters by value: the frame outlives this call and may outlive the chain.
  static Engine::Routine Run(std::vector<Step> steps, std::shared_ptr<Core::Async::SharedAsyncOperation<>> operation,
                             Args... args) {
    if constexpr (Rule == AsyncChainRule::Parallel) {
      Core::Async::MultiAsyncOperation all;
      for (const Step& step : steps)
        if (Operation op = Call(step, args...)) all.Add(op);
      Engine::WaitUntil allComplete{[&all] { return all.IsAllOperationComplete(); }};
      co_await allComplete;
      operation->Success();
    } else {
      for (const Step& step : steps) {
        Operation op = Call(step, args...);
        if (op) {
          Engine::WaitUntil complete{[op] { return op->IsComplete(); }};
          co_await complete;
        }
        const bool succeeded = op && op->IsSuccess();
        if constexpr (Rule == AsyncChainRule::FailStop) {
          if (!succeeded) {
            operation->Fail(std::string(step.fullName));
            co_return;
          }
        } else if constexpr (Rule == AsyncChainRule::SuccessStop) {
          if (succeeded) {
            operation->Success();
            co_return;
          }
        }
      }
      if (Rule == AsyncChainRule::SuccessStop && !steps.empty())
        operation->Fail(std::string(kAllStepsFailed));
      else
        operation->Success();
    }
  }

  std::vector<Step> _steps;
};

template <class... Args>
using SequenceAsyncHandlerChain = AsyncHandlerChain<AsyncChainRule::Sequence, Args...>;
template <class... Args>
using ParallelAsyncHandlerChain = AsyncHandlerChain<AsyncChainRule::Parallel, Args...>;
template <class... Args>
using FailStopAsyncHandlerChain = AsyncHandlerChain<AsyncChainRule::FailStop, Args...>;
template <class... Args>
using SuccessStopAsyncHandlerChain = AsyncHandlerChain<AsyncChainRule::SuccessStop, Args...>;

}  // namespace Shared::Core::Handler::Async
