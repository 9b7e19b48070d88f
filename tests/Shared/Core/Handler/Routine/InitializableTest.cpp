/*
 * Checks how services are started: the order the registry gives them, the chain that awaits its
 * handlers one after another, and the handler that finds its services in the container. Each test
 * service finishes only when the test completes its operation, so a test can hold the chain at a
 * chosen point. Drive runs a chain as a routine on the host set in SetUp, Step moves the frames
 * on, and the callbacks copy what the chain reports into a ChainRun for comparison. The registry
 * is static, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableHandler.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/Handler/Routine/Initializable/IocInitializableHandler.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/LifeCycle/AppLifeCycle.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Handler::Routine::Initializable;
using Shared::Core::Async::IAsyncOperation;
using Shared::Core::Async::SharedAsyncOperation;
using Shared::Service::Schedule::SharedRoutineServiceExtensions;

namespace {

// Completes when told; counts its start-ups.
struct Service : IInitializable {
  // Handed out unchanged by Initialize, and may be completed before the chain gets to the service,
  // which then has nothing left to wait for.
  std::shared_ptr<SharedAsyncOperation<>> op = std::make_shared<SharedAsyncOperation<>>();
  int calls = 0;
  // True as soon as Initialize has been called, even while op is still pending.
  bool IsInitialized() const override { return calls > 0; }
  std::shared_ptr<IAsyncOperation<>> Initialize() override {
    ++calls;
    return op;
  }
};

struct Alpha : Service {
  static constexpr std::string_view kFullName = "Test.Ns.Alpha";
};
struct Beta : Service {
  static constexpr std::string_view kFullName = "Test.Ns.Beta";
};
struct Gamma : Service {
  static constexpr std::string_view kFullName = "Test.Other.Gamma";
};

class InitializableTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    InitializableRegistry::Clear();
    host = Engine::SceneObject::Create("holder")->AddComponent<Shared::Core::LifeCycle::AppLifeCycle>();
    SharedRoutineServiceExtensions::SetRoutineHost(host);
  }
  void TearDown() override {
    // The registry keeps plain pointers to services that lived in the test body and are gone by
    // now, so the entries must not reach the next test.
    InitializableRegistry::Clear();
    Shared::Core::IoC::IoCExtensions::Reset();
  }
  Shared::Core::LifeCycle::AppLifeCycle* host = nullptr;
};

TEST_F(InitializableTest, TheRegistryOrdersListedNamesFirstThenTheRestInRegistrationOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> registered;
    std::vector<std::string> orders;
    std::vector<std::string> expected;
  };
  // In the first case the list C, A picks C and then A, and B, which is not listed, follows as the
  // remainder.
  const Case cases[] = {
      {"listed first, the rest after", {"A", "B", "C"}, {"C", "A"}, {"C", "A", "B"}},
      {"a name listed twice yields its service twice", {"A", "B"}, {"B", "B"}, {"B", "B", "A"}},
      {"an unregistered name adds nothing", {"A", "B"}, {"X", "B"}, {"B", "A"}},
      {"no listed name is registered", {"B", "A"}, {"X"}, {"B", "A"}},
      {"an empty registry", {}, {"A"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The services of the previous round were freed at the end of its loop body, so their pointers
    // are dropped before anything reads them.
    InitializableRegistry::Clear();
    std::vector<std::unique_ptr<Service>> services;
    for (const std::string& key : c.registered) {
      services.push_back(std::make_unique<Service>());
      InitializableRegistry::Register(key, services.back().get());
    }
    std::vector<std::string> keys;
    for (IInitializable* s : InitializableRegistry::GetOrderedInitializables(c.orders))
      keys.emplace_back(InitializableRegistry::KeyOf(s));
    EXPECT_EQ(keys, c.expected);
  }
  Service first, second;
  InitializableRegistry::Register("A", &first);
  // A second service under a taken key is refused, and the first registration stays as it was.
  EXPECT_THROW(InitializableRegistry::Register("A", &second), std::invalid_argument);
  ASSERT_EQ(InitializableRegistry::items().size(), 1u);
  EXPECT_EQ(InitializableRegistry::items()[0].second, &first);
}

// Collects what a chain reports. The total starts at -1 so that a reported 0, as from an empty
// chain, can be told from no report.
struct ChainRun {
  std::vector<int> steps;
  int completions = 0;
  float total = -1.0f;
  InitializableHandlerChain::Times times;
};

// Takes the shared pointer by value so that the coroutine keeps the chain alive while it is
// suspended.
Engine::Routine Drive(std::shared_ptr<InitializableHandlerChain> chain) { co_await chain->Handle(); }

std::shared_ptr<InitializableHandlerChain> MakeChain(ChainRun& run,
                                                     std::vector<std::shared_ptr<IInitializableHandler>> handlers) {
  // Both callbacks hold run by reference, so run must outlive the last frame in which the chain
  // can report.
  return std::make_shared<InitializableHandlerChain>(
      [&run](float total, const InitializableHandlerChain::Times& times) {
        ++run.completions;
        run.total = total;
        run.times = times;
      },
      [&run](int step) { run.steps.push_back(step); }, std::move(handlers));
}

TEST_F(InitializableTest, AnEmptyChainCallsOnlyTheCompletion) {
  ChainRun run;
  auto chain = MakeChain(run, {});
  SharedRoutineServiceExtensions::StartSharedRoutine(Drive(chain));
  // No Step is needed: the routine runs at once up to its first wait, and an empty chain has none.
  EXPECT_EQ(run.completions, 1);
  EXPECT_TRUE(run.steps.empty());
  EXPECT_EQ(run.times.size(), 0u);
  EXPECT_FLOAT_EQ(run.total, 0.0f);
}

TEST_F(InitializableTest, TwoServicesWithOneShortNameShareATimeEntryTheLaterOneKept) {
  Service first, second;
  first.op->Success();
  ChainRun run;
  auto chain = MakeChain(run, {std::make_shared<InitializableHandler>(&first, "A.Same", 0, false),
                               std::make_shared<InitializableHandler>(&second, "B.Same", 0, false)});
  SharedRoutineServiceExtensions::StartSharedRoutine(Drive(chain));
  Step(3, 0.1f);
  // The first service was complete beforehand, so step 1 is reported, while the second still holds
  // the chain after three frames.
  EXPECT_EQ(run.steps, std::vector<int>{1});
  second.op->Success();
  Step(1, 0.1f);
  EXPECT_EQ(run.steps, (std::vector<int>{1, 2}));
  ASSERT_EQ(run.completions, 1);
  // "A.Same" and "B.Same" both shorten to "Same", so two tasks leave one entry.
  ASSERT_EQ(run.times.size(), 1u);
  // The first took at most a frame; the second held for three frames at least.
  EXPECT_GE(run.times.find(std::string("Same"))->second, 0.3f - 1e-4f);
  EXPECT_GE(run.total, run.times.find(std::string("Same"))->second);
}

TEST_F(InitializableTest, ContainerResolvingTasksAreNamedAfterTheirTypesAndSkipWhatIsNotBound) {
  // The name is the part after the last dot of each full name, joined by underscores, and needs no
  // container: "Test.Ns.Alpha" and "Test.Other.Gamma" give "Alpha_Gamma".
  EXPECT_EQ(IocInitializableHandler<Alpha>().GetConfig().Name, "Alpha");
  EXPECT_EQ((IocInitializableHandler<Alpha, Gamma>().GetConfig().Name), "Alpha_Gamma");
  EXPECT_EQ((IocInitializableHandler<Alpha, Beta, Gamma>().GetConfig().Name), "Alpha_Beta_Gamma");

  Shared::Core::IoC::Container container;
  // Only Beta is bound, so the task for Alpha and Beta has one service to start.
  container.Add(Shared::Core::IoC::MakeBinding<Beta>("Test.Ns.Beta", false));
  Shared::Core::IoC::IoCExtensions::SetInstance(&container);
  auto optional = std::make_shared<IocInitializableHandler<Alpha, Beta>>(true);
  EXPECT_TRUE(optional->GetConfig().Optional);
  ChainRun run;
  auto chain = MakeChain(run, {optional});
  SharedRoutineServiceExtensions::StartSharedRoutine(Drive(chain));
  // Resolving gives the same instance the task started, which is how the test gets hold of the
  // operation to complete.
  Beta* beta = container.Resolve<Beta>();
  EXPECT_EQ(beta->calls, 1);
  EXPECT_EQ(run.completions, 0);  // waits for the one it found
  beta->op->Success();
  Step(1, 0.1f);
  EXPECT_EQ(run.completions, 1);
  // The entry carries the name of both types although only Beta was there to run.
  EXPECT_TRUE(run.times.Contains(std::string("Alpha_Beta")));
}

}  // namespace
