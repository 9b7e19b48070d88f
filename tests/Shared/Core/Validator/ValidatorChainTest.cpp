/*
 * Checks chains of rules that pass only if every rule passes: plain ones, filters, and
 * asynchronous ones that run rule after rule over several frames. Each test rule writes its name
 * to a shared list when asked, so a test can compare the exact order and see where a chain
 * stopped. Chains are built from a list of pointers or from the container bindings of a marker
 * type. The asynchronous chains also need a routine host, which their fixture sets up and removes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Filter/FilterChain.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/LifeCycle/AppLifeCycle.h"
#include "Shared/Core/Repository/BoolRamRepository.h"
#include "Shared/Core/Validator/BoolRepositoryValidator.h"
#include "Shared/Core/Validator/SequenceAsyncValidatorChain.h"
#include "Shared/Core/Validator/ValidatorChain.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Validator;
using Shared::Core::Async::IAsyncOperation;
using Shared::Core::Async::SharedAsyncOperation;
using Shared::Core::IoC::Container;
using Shared::Core::IoC::IoCExtensions;
using Shared::Core::IoC::MakeBinding;

namespace {

// Shared by the plain and the asynchronous rules. Both fixtures clear it in their constructor,
// since it would otherwise carry names over from the previous test.
std::vector<std::string> g_asked;

// A rule that records being asked.
class Rule : public IValidator<>, public IValidator<int> {
 public:
  Rule(std::string name, bool answer) : _name(std::move(name)), _answer(answer) {}
  bool Validate() override {
    g_asked.push_back(_name);
    return _answer;
  }
  bool Validate(int level) override {
    // The argument is appended to the name, so "a" asked with 4 leaves "a4". The entry thus tells
    // which overload ran and with what value.
    g_asked.push_back(_name + std::to_string(level));
    return _answer;
  }

 private:
  std::string _name;
  bool _answer;
};

class IGateMarker {
 public:
  // Makes the marker polymorphic, which C++ requires for a run-time cast from it to an unrelated
  // interface such as a validator.
  virtual ~IGateMarker() = default;
};
struct FirstGate : IGateMarker, Rule {
  static constexpr std::string_view kFullName = "Test.FirstGate";
  FirstGate() : Rule("first", true) {}
};
// Carries the marker but no validator interface, so a chain built from the marker has to leave it
// out.
struct NotARule : IGateMarker {
  static constexpr std::string_view kFullName = "Test.NotARule";
};
struct SecondGate : IGateMarker, Rule {
  static constexpr std::string_view kFullName = "Test.SecondGate";
  SecondGate() : Rule("second", false) {}
};

class ValidatorChainTest : public TestSupport::EngineTest {
 protected:
  ValidatorChainTest() { g_asked.clear(); }
  // A test installs the address of a container local to its body; dropping it here keeps the next
  // test from finding a destroyed one.
  ~ValidatorChainTest() override { IoCExtensions::Reset(); }
};

TEST_F(ValidatorChainTest, RulesAreAskedInOrderUntilTheFirstFalse) {
  Rule a("a", true), b("b", false), c("c", true);
  // b answers false, so c is never asked and does not show up in the list.
  EXPECT_FALSE(ValidatorChain<>({&a, &b, &c}).Validate());
  EXPECT_EQ(g_asked, (std::vector<std::string>{"a", "b"}));
  g_asked.clear();
  // A null entry is skipped and does not count as a failure.
  EXPECT_TRUE(ValidatorChain<int>({&a, nullptr, &c}).Validate(4));
  EXPECT_EQ(g_asked, (std::vector<std::string>{"a4", "c4"}));
  // With no rule to object, an empty chain passes.
  EXPECT_TRUE(ValidatorChain<>({}).Validate());
}

TEST_F(ValidatorChainTest, ANestedChainIsOneRule) {
  Rule a("a", true), b("b", false), c("c", true);
  // The inner chain stops at b and returns false, which the outer chain treats like any single
  // rule's answer; c is not reached.
  ValidatorChain<> inner({&a, &b});
  EXPECT_FALSE(ValidatorChain<>({&inner, &c}).Validate());
  EXPECT_EQ(g_asked, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ValidatorChainTest, AChainFromAMarkerHoldsItsRulesInBindingOrder) {
  EXPECT_TRUE(ValidatorChain<>::CreateChainFromType<IGateMarker>().Validate()) << "no container: an empty chain";
  Container container;
  IoCExtensions::SetInstance(&container);
  EXPECT_TRUE(ValidatorChain<>::CreateChainFromType<IGateMarker>().Validate()) << "no bindings: an empty chain";
  container.Add(MakeBinding<FirstGate, IGateMarker>("Test.FirstGate", false));
  container.Add(MakeBinding<NotARule, IGateMarker>("Test.NotARule", false));
  container.Add(MakeBinding<SecondGate, IGateMarker>("Test.SecondGate", false));
  container.FinishInstall();
  auto chain = ValidatorChain<int>::CreateChainFromType<IGateMarker>();
  // Three bindings carry the marker and all three get created, but only the two gates are
  // validators of an int.
  EXPECT_EQ(chain.Validators().size(), 2u);
  EXPECT_EQ(container.CreatedNames().size(), 3u) << "lazy bindings are created";
  EXPECT_FALSE(chain.Validate(2));
  // The first gate passes and the second refuses, so both are asked, in the order they were added.
  EXPECT_EQ(g_asked, (std::vector<std::string>{"first2", "second2"}));
}

TEST_F(ValidatorChainTest, AFlagRulePassesOnTheExpectedValue) {
  Shared::Core::Repository::BoolRamRepository flag("flag", false);
  BoolRepositoryValidator<> whenOff(flag, false);
  BoolRepositoryValidator<std::string> whenOn(flag, true);
  EXPECT_TRUE(whenOff.Validate());
  EXPECT_FALSE(whenOn.Validate("ignored"));
  // Changing the flag reverses both answers without rebuilding the rules: the value is read at
  // each Validate.
  flag.Set(true);
  EXPECT_FALSE(whenOff.Validate());
  EXPECT_TRUE(whenOn.Validate("ignored"));
}

TEST_F(ValidatorChainTest, FiltersChainTheSameWay) {
  // Passes values below its bound. With bounds 10 and 3, the value 2 passes both, while 5 passes
  // the first and is stopped by the second.
  struct Keep : Shared::Core::Filter::IFilter<int> {
    int below;
    explicit Keep(int b) : below(b) {}
    bool Filter(int v) override { return v < below; }
  } small(10), tiny(3);
  Shared::Core::Filter::FilterChain<int> chain({&small, &tiny});
  EXPECT_TRUE(chain.Filter(2));
  EXPECT_FALSE(chain.Filter(5));
  EXPECT_TRUE(Shared::Core::Filter::FilterChain<>({}).Filter());
}

// An asynchronous rule whose operation completes `frames` frames after it is asked.
class Timed : public IAsyncValidator<>, public IAsyncValidator<int> {
 public:
  Timed(std::string name, int frames, bool passes) : _name(std::move(name)), _frames(frames), _passes(passes) {}
  std::shared_ptr<IAsyncOperation<>> Validate() override { return Start(_name); }
  std::shared_ptr<IAsyncOperation<>> Validate(int v) override { return Start(_name + std::to_string(v)); }
  // Called once per frame by the test.
  void Tick() {
    // Does nothing before the rule has been asked or after its operation is complete, so a test
    // may tick every rule in each frame. With three frames the counter goes 2, 1, 0 and the third
    // tick completes the operation.
    if (_op && !_op->IsComplete() && --_left <= 0) Complete();
  }

 private:
  // Every request gets a new operation and a full countdown, so a rule can be asked again after a
  // finished run. With zero frames the operation is already complete when it is returned.
  std::shared_ptr<IAsyncOperation<>> Start(std::string asked) {
    g_asked.push_back(std::move(asked));
    _op = std::make_shared<SharedAsyncOperation<>>();
    _left = _frames;
    if (_frames == 0) Complete();
    return _op;
  }
  // The reason given on failure is not what the chain's caller sees: the chain reports its own
  // text with the rule's type name.
  void Complete() {
    if (_passes)
      _op->Success();
    else
      _op->Fail("own reason");
  }

  std::string _name;
  int _frames;
  bool _passes;
  int _left = 0;
  std::shared_ptr<SharedAsyncOperation<>> _op;
};
// The three rules are separate types because a failing chain names the type of the rule, taken
// from kFullName.
struct RuleA : Timed {
  static constexpr std::string_view kFullName = "Test.RuleA";
  RuleA(int frames, bool passes) : Timed("A", frames, passes) {}
};
struct RuleB : Timed {
  static constexpr std::string_view kFullName = "Test.RuleB";
  RuleB(int frames, bool passes) : Timed("B", frames, passes) {}
};
struct RuleC : Timed {
  static constexpr std::string_view kFullName = "Test.RuleC";
  RuleC(int frames, bool passes) : Timed("C", frames, passes) {}
};

struct Throws : IAsyncValidator<> {
  static constexpr std::string_view kFullName = "Test.Throws";
  // Throws straight from the call, so the chain never receives an operation to wait for.
  std::shared_ptr<IAsyncOperation<>> Validate() override { throw std::runtime_error("boom"); }
};

class SequenceAsyncValidatorChainTest : public TestSupport::EngineTest {
 protected:
  SequenceAsyncValidatorChainTest() {
    g_asked.clear();
    // The asynchronous chain runs as a routine on this component. The host is static state, which
    // is why the destructor sets it back to null.
    auto* host = Engine::SceneObject::Create("host")->AddComponent<Shared::Core::LifeCycle::AppLifeCycle>();
    Shared::Service::Schedule::SharedRoutineServiceExtensions::SetRoutineHost(host);
  }
  ~SequenceAsyncValidatorChainTest() override {
    Shared::Service::Schedule::SharedRoutineServiceExtensions::SetRoutineHost(nullptr);
  }
  // Frames until the operation completes (the rules tick first in each), at most `limit`.
  template <class... Rules>
  int FramesUntil(const std::shared_ptr<IAsyncOperation<>>& op, Rules&... rules) {
    int frames = 0;
    // Gives up after 20 frames, so a chain that never finishes shows up as an incomplete operation
    // and does not hang the test.
    while (!op->IsComplete() && frames < 20) {
      (rules.Tick(), ...);
      Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(SequenceAsyncValidatorChainTest, RulesThatCompleteAtOnceSucceedBeforeValidateReturns) {
  RuleA a(0, true);
  RuleB b(0, true);
  auto op = SequenceAsyncValidatorChain<>({&a, &b}).Validate();
  EXPECT_TRUE(op->IsComplete());
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_EQ(g_asked, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(SequenceAsyncValidatorChain<>({}).Validate()->IsSuccess());
}

TEST_F(SequenceAsyncValidatorChainTest, ASlowRuleHoldsTheNextOneBack) {
  RuleA a(3, true);
  RuleB b(0, true);
  SequenceAsyncValidatorChain<int> chain({&a, &b});
  auto op = chain.Validate(7);
  // B is missing from the list because A is still pending; a rule is asked only once the one
  // before it has succeeded.
  EXPECT_EQ(g_asked, (std::vector<std::string>{"A7"}));
  // A completes on its third tick. The step of that same frame resumes the chain, which asks B,
  // and B completes at once, so no fourth frame is needed.
  EXPECT_EQ(FramesUntil(op, a, b), 3);
  EXPECT_EQ(g_asked, (std::vector<std::string>{"A7", "B7"}));
  EXPECT_TRUE(op->IsSuccess());
  // Asked again: a new run and a new operation.
  auto again = chain.Validate(8);
  EXPECT_NE(again, op);
  // A starts a fresh countdown of three frames, so the second run is pending again.
  EXPECT_FALSE(again->IsComplete());
}

TEST_F(SequenceAsyncValidatorChainTest, TheFirstFailureNamesTheRuleAndStopsTheChain) {
  RuleA a(0, true);
  RuleB b(1, false);
  RuleC c(0, true);
  // The chain is a temporary and gone after this statement, while b is still pending. The run goes
  // on without it; the rules must outlive the run.
  auto op = SequenceAsyncValidatorChain<>({&a, &b, &c}).Validate();
  // Ticking c is harmless: it was never asked and has no operation.
  FramesUntil(op, a, b, c);
  ASSERT_TRUE(op->IsComplete());
  EXPECT_FALSE(op->IsSuccess());
  EXPECT_EQ(op->FailReason(), "Validator Test.RuleB was failed.");
  EXPECT_EQ(g_asked, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SequenceAsyncValidatorChainTest, ARuleThatThrowsFailsTheChainInsteadOfLeavingItPending) {
  Throws throws;
  auto op = SequenceAsyncValidatorChain<>({&throws}).Validate();
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->FailReason(), "Validator Test.Throws was failed.");
  // The exception is logged once and turned into an ordinary failure, already complete when
  // Validate returns.
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 1u);
  Shared::Service::Schedule::SharedRoutineServiceExtensions::SetRoutineHost(nullptr);
  // Without a host no routine can run, so the operation fails with a reason of its own and names
  // no rule.
  EXPECT_EQ(SequenceAsyncValidatorChain<>({&throws}).Validate()->FailReason(),
            SequenceAsyncValidatorChain<>::kNoRoutineHost);
}

}  // namespace
