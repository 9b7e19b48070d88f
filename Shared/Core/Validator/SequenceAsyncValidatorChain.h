// Asynchronous rules one after another on the shared routine host: Validate returns a new
// operation at once, having started the first rule; each next rule starts in the frame in which
// the one before it completed. The first rule that fails ends the chain with the reason
// "Validator " + its class's full name + " was failed." (its own reason is not passed on), and
// later rules are not started; when every rule succeeds, or there are none, the chain succeeds.
// A rule that throws or returns no operation counts as failed (logged), so the chain's operation
// always completes; without a routine host nothing runs and it fails at once.
#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/TypeName.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Validator/IAsyncValidator.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Validator {

// A rule and the full name of its class, which a failure reports.
template <class... Args>
struct AsyncValidatorStep {
  template <class Impl>
  requires std::derived_from<Impl, IAsyncValidator<Args...>> && Engine::NamedType<Impl> AsyncValidatorStep(Impl* rule)
      : validator(rule), fullName(Impl::kFullName) {}  // NOLINT: rules convert implicitly

  IAsyncValidator<Args...>* validator;
  std::string_view fullName;
};

template <class... Args>
class SequenceAsyncValidatorChain final : public IAsyncValidator<Args...>, public virtual Utilities::ISharedUtility {
  static_assert(sizeof...(Args) <= 1, "a chain passes at most one argument");

 public:
  using Step = AsyncValidatorStep<Args...>;
  static constexpr std::string_view kNoRoutineHost = "SharedRoutineServiceExtensions: no routine host";

  // Null rules are left out. The rules must outlive every run.
  explicit SequenceAsyncValidatorChain(std::vector<Step> validators) : validators(std::move(validators)) {
    std::erase_if(this->validators, [](const Step& s) { return s.validator == nullptr; });
  }

  std::shared_ptr<Async::IAsyncOperation<>> Validate(Args... args) override {
    auto operation = std::make_shared<Async::SharedAsyncOperation<>>();
    Engine::RoutineHandle run =
        Service::Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(Run(validators, operation, args...));
    if (!run && !operation->IsComplete()) operation->Fail(std::string(kNoRoutineHost));
    return operation;
  }

  static std::string FailReason(std::string_view fullName) {
    return "Validator " + std::string(fullName) + " was failed.";
  }

 private:
  using Operation = std::shared_ptr<Async::IAsyncOperation<>>;

  // None (logged) when the rule throws or returns none.
  static Operation Call(const Step& step, Args... args) {
    try {
      if (Operation op = step.validator->Validate(args...)) return op;
      Engine::Log::Error(std::string(step.fullName) + ".Validate returned no operation");
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, std::string(step.fullName) + ".Validate");
    } catch (...) {
      Engine::Log::ExceptionText("Exception in " + std::string(step.fullName) + ".Validate: unknown exception");
    }
    return nullptr;
  }

  // Parameters by value: the frame outlives this call and may outlive the chain.
  static Engine::Routine Run(std::vector<Step> steps, std::shared_ptr<Async::SharedAsyncOperation<>> operation,
                             Args... args) {
    for (const Step& step : steps) {
      Operation op = Call(step, args...);
      if (op) {
        Engine::WaitUntil complete{[op] { return op->IsComplete(); }};
        co_await complete;
      }
      if (!op || !op->IsSuccess()) {
        operation->Fail(FailReason(step.fullName));
        co_return;
      }
    }
    operation->Success();
  }

  std::vector<Step> validators;
};

}  // namespace Shared::Core::Validator
