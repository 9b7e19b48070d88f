/*
 * Checks handler chains and the keyed dictionary, built either from explicit pointers or by
 * resolving a marker interface through the published container. The test handlers append to the
 * shared g_calls list, so a test proves which handlers ran, and in what order, by comparing that
 * list. The fixture empties the list and publishes its own container before each test, and the
 * bindings have to be in place before a chain or dictionary is created from a type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/Core/Handler/ActionHandler.h"
#include "Shared/Core/Handler/HandlerDictionary.h"
#include "Shared/Core/Handler/SequenceHandlerChain.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::Handler;
using namespace Shared::Core::IoC;

namespace {

std::vector<std::string> g_calls;

struct IMarker {
  virtual ~IMarker() = default;
};

template <char Name>
struct Named : IMarker, IHandler<std::string, int> {
  static constexpr std::string_view kFullName = "Test.Step";
  void Handle(std::string s, int n) override { g_calls.push_back(std::string(1, Name) + ":" + s + std::to_string(n)); }
};

// Implements the marker only: not a member of the chain.
struct MarkerOnly : IMarker {
  static constexpr std::string_view kFullName = "Test.MarkerOnly";
};

template <char Name>
struct Keyed : IMarker, IHandler<>, IHandlerKey {
  static constexpr std::string_view kFullName = "Test.Keyed";
  // Maps 'c' to "a", so Keyed<'a'> and Keyed<'c'> are two distinct types that collide on one key;
  // another letter stands for itself, as 'b' gives "b".
  std::string Key() const override { return std::string(1, Name == 'c' ? 'a' : Name); }
  void Handle() override { g_calls.push_back(std::string(1, Name)); }
};

class HandlerChainTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    g_calls.clear();
    IoCExtensions::Reset();
    IoCExtensions::SetInstance(&container);
  }
  // The published pointer refers to the fixture's container member, so it is dropped before that
  // member is destroyed.
  void TearDown() override { IoCExtensions::Reset(); }
  template <class Impl, class... Interfaces>
  void Bind() {
    // False makes the binding lazy: the object is constructed when a chain or dictionary resolves
    // it.
    container.Add(MakeBinding<Impl, Interfaces...>(std::string(Impl::kFullName), false));
  }
  Container container;
};

TEST_F(HandlerChainTest, AMarkerChainHoldsItsHandlersInBindingOrderAndCreatesLazyOnes) {
  Bind<Named<'b'>, IMarker, IHandler<std::string, int>>();
  Bind<MarkerOnly, IMarker>();
  Bind<Named<'a'>, IMarker, IHandler<std::string, int>>();
  auto chain = SequenceHandlerChain<std::string, int>::CreateChainFromType<IMarker>();
  // Three objects for a chain of two: MarkerOnly has to be created before it can be found not to
  // be a handler.
  EXPECT_EQ(container.CreatedNames().size(), 3u);
  ASSERT_EQ(chain.handlers().size(), 2u);
  chain.Handle("x", 1);
  chain.Handle("y", 2);  // a chain runs again
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:x1", "a:x1", "b:y2", "a:y2"}));
}

TEST_F(HandlerChainTest, AThrowingHandlerStopsTheChainAndReachesTheCaller) {
  ActionHandler<> first([] { g_calls.push_back("first"); });
  ActionHandler<> bad([] { throw std::runtime_error("bad"); });
  ActionHandler<> last([] { g_calls.push_back("last"); });
  // The null entry is passed over, so the throw comes from bad and last is never reached.
  SequenceHandlerChain<> chain({&first, nullptr, &bad, &last});
  EXPECT_THROW(chain.Handle(), std::runtime_error);
  EXPECT_EQ(g_calls, std::vector<std::string>{"first"});
  // An empty chain runs nothing and must not throw.
  SequenceHandlerChain<>({}).Handle();
}

TEST_F(HandlerChainTest, WithoutAContainerAMarkerChainIsEmpty) {
  IoCExtensions::Reset();
  EXPECT_TRUE(SequenceHandlerChain<>::CreateChainFromType<IMarker>().handlers().empty());
}

TEST_F(HandlerChainTest, CreateResolvesItsTypeArgumentsInTheirOrder) {
  Bind<Keyed<'a'>, IMarker, IHandler<>>();
  Bind<Keyed<'b'>, IMarker, IHandler<>>();
  // The result is b, a although the binding order is a, b.
  SequenceHandlerChain<>::Create<Keyed<'b'>, Keyed<'a'>>().Handle();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(HandlerChainTest, ADictionaryRunsOneKeyOrAllOnTheEmptyKey) {
  // Only the marker is listed as a contract, so the handler and its key have to be found on the
  // resolved object itself.
  Bind<Keyed<'b'>, IMarker>();
  Bind<MarkerOnly, IMarker>();
  Bind<Keyed<'a'>, IMarker>();
  auto dict = HandlerDictionary::CreateDictionaryFromType<IMarker>();
  dict.Handle("a");
  // The empty key runs the entries in binding order, b then a, after the single "a" from the call
  // before.
  dict.Handle("");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_THROW(dict.Handle("missing"), std::out_of_range);

  ActionHandler<> x([] { g_calls.push_back("x"); });
  ActionHandler<> y([] { g_calls.push_back("y"); });
  g_calls.clear();
  HandlerDictionary("x", &x, std::nullopt, &y).Handle("");  // a pair without an id is not added
  HandlerDictionary("x", &x, "y", &y).Handle("y");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x", "y"}));
}

TEST_F(HandlerChainTest, TwoHandlersUnderOneKeyAreAnError) {
  Bind<Keyed<'a'>, IMarker>();
  Bind<Keyed<'c'>, IMarker>();  // also keyed "a"
  EXPECT_THROW(HandlerDictionary::CreateDictionaryFromType<IMarker>(), std::invalid_argument);
  ActionHandler<> x([] {});
  // A repeated key is refused even when both pairs hold the same handler.
  EXPECT_THROW(HandlerDictionary("k", &x, "k", &x), std::invalid_argument);
}

}  // namespace
