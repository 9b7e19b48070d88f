/*
 * Checks the container's rules for creating, injecting, finding and freeing objects. Bindings are
 * added first, FinishInstall then makes the eager ones and initialises the self-starting ones, and
 * lazy ones are made on their first resolve. Creation has two phases, construction and then
 * Inject, which is what lets two services point at each other. The test types record
 * constructions, Initialize calls and destructions in static state that outlives a test, so it is
 * reset before it is used.
 */
#include <gtest/gtest.h>

#include "Shared/Core/IoC/Container.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::IoC;

namespace {

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
struct IBase {
  virtual ~IBase() = default;
};
struct IDerived : IBase {};

struct Plain : IGreeter, IDerived {
  static constexpr std::string_view kFullName = "Test.Plain";
  // Counts constructions, which is how the tests tell lazy from eager creation and one shared
  // instance from several.
  static int& Made() {
    static int made = 0;
    return made;
  }
  Plain() { ++Made(); }
  std::string Greet() const override { return "plain"; }
};

struct Other : IGreeter {
  static constexpr std::string_view kFullName = "Test.Other";
  std::string Greet() const override { return "other"; }
};

// Two services that need each other: fine with two-phase creation.
struct Chicken;
struct Egg {
  static constexpr std::string_view kFullName = "Test.Egg";
  Chicken* chicken = nullptr;
  // Only declared here because Chicken is still incomplete; the body follows its definition.
  void Inject(Resolver& r);
};
struct Chicken {
  static constexpr std::string_view kFullName = "Test.Chicken";
  Egg* egg = nullptr;
  void Inject(Resolver& r) { egg = r.Resolve<Egg>(); }
};
void Egg::Inject(Resolver& r) { chicken = r.Resolve<Chicken>(); }

class ContainerTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override { Plain::Made() = 0; }
  Container c;
};

TEST_F(ContainerTest, OneInstanceAnswersItselfAndEveryListedInterface) {
  c.Add(MakeBinding<Plain, IGreeter, IBase, IDerived>("Test.Plain", false));
  c.FinishInstall();
  EXPECT_EQ(Plain::Made(), 0);  // lazy
  Plain* p = c.Resolve<Plain>();
  EXPECT_EQ(Plain::Made(), 1);
  // Plain has separate base parts for IGreeter and IDerived, whose addresses can differ, so each
  // result is compared with the pointer cast to that same interface.
  EXPECT_EQ(c.Resolve<IGreeter>(), static_cast<IGreeter*>(p));
  EXPECT_EQ(c.Resolve<IBase>(), static_cast<IBase*>(p));
  EXPECT_EQ(c.Resolve<IDerived>(), static_cast<IDerived*>(p));
  EXPECT_EQ(Plain::Made(), 1);
}

TEST_F(ContainerTest, EagerBindingsAreMadeWhenInstallingEnds) {
  c.Add(MakeBinding<Plain, IGreeter>("Test.Plain", true));
  EXPECT_EQ(Plain::Made(), 0);
  c.FinishInstall();
  EXPECT_EQ(Plain::Made(), 1);
  EXPECT_EQ(c.CreatedNames(), (std::vector<std::string>{"Test.Plain"}));
}

// Records the order of Initialize calls and whether the eager Plain existed by then.
std::vector<std::string>& InitCalls() {
  static std::vector<std::string> calls;
  return calls;
}
template <int N>
struct SelfStarting : IContainerInitializable {
  static constexpr std::string_view kFullName = "Test.SelfStarting";
  void Initialize() override {
    // Recorded before the throw below, so the failing call still appears in the list.
    InitCalls().push_back(std::to_string(N) + (Plain::Made() ? " after Plain" : " before Plain"));
    if (N == 1) throw std::runtime_error("no start");
  }
};

TEST_F(ContainerTest, InstallingEndsByInitialisingTheSelfStartingBindingsOnceInBindingOrder) {
  InitCalls().clear();
  c.Add(MakeBinding<SelfStarting<1>, IContainerInitializable>("Test.SelfStarting1", false));
  // Lists no contract, unlike the first, yet is initialised too: the type's own base class is
  // enough.
  c.Add(MakeBinding<SelfStarting<2>>("Test.SelfStarting2", false));
  c.Add(MakeBinding<Plain, IGreeter>("Test.Plain", true));
  c.FinishInstall();
  // The self-starting pair is created although it is bound as lazy.
  EXPECT_EQ(c.CreatedNames(), (std::vector<std::string>{"Test.SelfStarting1", "Test.SelfStarting2", "Test.Plain"}));
  // Every object exists before the first Initialize; a failing one is logged and the next runs.
  EXPECT_EQ(InitCalls(), (std::vector<std::string>{"1 after Plain", "2 after Plain"}));
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "initialising Test.SelfStarting1 failed: no start"), 1u);
  // Neither a later resolve nor a second FinishInstall may call Initialize again, so the count
  // stays at two.
  c.Resolve<SelfStarting<2>>();
  c.FinishInstall();
  EXPECT_EQ(InitCalls().size(), 2u);
}

TEST_F(ContainerTest, UnboundContractsAndResolveAllOrder) {
  // The same missing contract gives null from TryResolve and an exception from Resolve.
  EXPECT_EQ(c.TryResolve<IGreeter>(), nullptr);
  EXPECT_THROW(c.Resolve<IGreeter>(), InjectionException);
  c.Add(MakeBinding<Other, IGreeter>("Test.Other", false));
  c.Add(MakeBinding<Plain, IGreeter>("Test.Plain", false));
  auto all = c.ResolveAll<IGreeter>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Greet(), "other");
  EXPECT_EQ(all[1]->Greet(), "plain");
  // Plain derives from IBase, but its binding lists only IGreeter; inheritance alone does not make
  // a contract.
  EXPECT_TRUE(c.ResolveAll<IBase>().empty());
}

TEST_F(ContainerTest, CyclesBetweenInjectedMembersResolve) {
  c.Add(MakeBinding<Egg>("Test.Egg", true));
  c.Add(MakeBinding<Chicken>("Test.Chicken", false));
  // Egg is constructed, its Inject asks for Chicken, and Chicken's Inject asks for Egg. That inner
  // request has to get the Egg already constructed, or the two would go round for ever.
  c.FinishInstall();
  Egg* egg = c.Resolve<Egg>();
  ASSERT_NE(egg->chicken, nullptr);
  EXPECT_EQ(egg->chicken->egg, egg);
}

struct SelfMaker {
  static constexpr std::string_view kFullName = "Test.SelfMaker";
  // The constructor takes no arguments, so it reaches the container through this static pointer,
  // which must be set before the first resolve.
  static Container*& Owner() {
    static Container* owner = nullptr;
    return owner;
  }
  // Asks for its own type while it is still being constructed. There is no finished object to hand
  // out, unlike a cycle between Inject calls.
  SelfMaker() { Owner()->Resolve<SelfMaker>(); }
};

TEST_F(ContainerTest, CycleDuringConstructionNamesTheTypes) {
  SelfMaker::Owner() = &c;
  c.Add(MakeBinding<SelfMaker>("Test.SelfMaker", false));
  try {
    c.Resolve<SelfMaker>();
    FAIL() << "expected a cycle";
  } catch (const InjectionException& e) {
    EXPECT_NE(std::string(e.what()).find("Test.SelfMaker -> Test.SelfMaker"), std::string::npos);
  }
}

TEST_F(ContainerTest, HookRunsAfterInjectionAndAGivenInstanceGetsNone) {
  std::vector<std::string> seen;
  // The hook sees a filled egg only if Inject has run before it. Egg is bound later than Chicken,
  // which does no harm because nothing is looked up until the resolve.
  c.Add(MakeBinding<Chicken>("Test.Chicken", false,
                             [&](Chicken* ch) { seen.push_back(ch->egg ? "hook after inject" : "hook too early"); }));
  c.Add(MakeBinding<Egg>("Test.Egg", false));
  auto given = std::make_shared<Other>();
  c.BindInstance<Other, IGreeter>(given, "Test.Other");
  c.FinishInstall();
  c.Resolve<Chicken>();
  EXPECT_EQ(seen, (std::vector<std::string>{"hook after inject"}));
  // The container hands out the very object it was given, not a copy.
  EXPECT_EQ(c.Resolve<IGreeter>(), given.get());
}

struct NeedsMissing {
  static constexpr std::string_view kFullName = "Test.NeedsMissing";
  Plain* plain = nullptr;
  Other* other = nullptr;
  void Inject(Resolver& r) {
    // Taken before the binding that is missing, so the exception from the next line leaves other
    // set and plain null.
    other = r.TryResolve<Other>();
    plain = r.Resolve<Plain>();
  }
};

TEST_F(ContainerTest, AFailedInjectionIsLoggedAndLeavesTheObjectPartlyFilled) {
  c.Add(MakeBinding<Other>("Test.Other", false));
  c.Add(MakeBinding<NeedsMissing>("Test.NeedsMissing", false));
  // Resolve still returns the object: the injection error goes to the log, not to the caller.
  NeedsMissing* n = c.Resolve<NeedsMissing>();
  EXPECT_NE(n->other, nullptr);
  EXPECT_EQ(n->plain, nullptr);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Test.NeedsMissing"), 1u);
}

// Fails on its first construction only, as a service whose set-up meets a passing fault.
struct Flaky {
  static constexpr std::string_view kFullName = "Test.Flaky";
  static int& Attempts() {
    static int attempts = 0;
    return attempts;
  }
  Flaky() {
    // The count goes up before the throw, so the first construction sees 0 and fails, and the
    // second sees 1 and passes.
    if (Attempts()++ == 0) throw std::runtime_error("not yet");
  }
};

TEST_F(ContainerTest, AFactoryThatThrewOnceIsMadeByTheNextResolve) {
  Flaky::Attempts() = 0;
  c.Add(MakeBinding<Flaky>("Test.Flaky", false));
  EXPECT_THROW(c.Resolve<Flaky>(), std::runtime_error);
  // Not taken for a cycle: the failed construction left nothing half made.
  EXPECT_NE(c.Resolve<Flaky>(), nullptr);
  // The name appears once, so the failed attempt was not recorded as a creation.
  EXPECT_EQ(c.CreatedNames(), (std::vector<std::string>{"Test.Flaky"}));
}

std::vector<std::string>& Destroyed() {
  static std::vector<std::string> destroyed;
  return destroyed;
}
struct Earlier {
  static constexpr std::string_view kFullName = "Test.Earlier";
  ~Earlier() { Destroyed().push_back("Earlier"); }
};
// Holds a link to an earlier object, so it must go first.
struct Later {
  static constexpr std::string_view kFullName = "Test.Later";
  Earlier* earlier = nullptr;
  void Inject(Resolver& r) { earlier = r.Resolve<Earlier>(); }
  ~Later() { Destroyed().push_back("Later"); }
};
struct Given {
  static constexpr std::string_view kFullName = "Test.Given";
  ~Given() { Destroyed().push_back("Given"); }
};

TEST_F(ContainerTest, ObjectsAreFreedInReverseCreationOrderGivenOnesLast) {
  Destroyed().clear();
  {
    // The inner block ends the container's life before the list of destructions is compared.
    Container own;
    // The test keeps no reference of its own, so this object lives until the container lets it go.
    own.BindInstance<Given>(std::make_shared<Given>(), "Test.Given");
    // Binding order and creation order agree, so only the reverse order frees Later first.
    own.Add(MakeBinding<Earlier>("Test.Earlier", false));
    own.Add(MakeBinding<Later>("Test.Later", false));
    // Resolved one by one to fix the creation order, Earlier and then Later.
    own.Resolve<Earlier>();
    own.Resolve<Later>();
  }
  EXPECT_EQ(Destroyed(), (std::vector<std::string>{"Later", "Earlier", "Given"}));
}

}  // namespace
