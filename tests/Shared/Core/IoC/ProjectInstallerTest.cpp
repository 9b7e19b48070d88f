/*
 * Checks how the installer turns a table of marked rows into container bindings and sets up what
 * the running program shares: the published container, the persistent holder, the routine host and
 * the configuration. Each test fills a BindingTable, passes it to InstallBindings, and calls
 * FinishInstall where eager objects matter. Objects with Update are then driven by Step, while
 * scene objects get their members from the published container. The container pointer and the
 * registry are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::IoC;
using Shared::Core::Handler::Routine::Initializable::IInitializable;
using Shared::Core::Handler::Routine::Initializable::InitializableRegistry;
using Shared::Core::LifeCycle::IFrameUpdate;

namespace {

int g_made = 0;
// Kept outside the objects so that updates can still be counted after the container has freed its
// Ticker.
int g_ticks = 0;

struct Ticker : IFrameUpdate {
  static constexpr std::string_view kFullName = "Test.Ticker";
  int ticks = 0;
  Ticker() { ++g_made; }
  void Update() override {
    ++ticks;
    ++g_ticks;
  }
};

struct Starter : IInitializable {
  static constexpr std::string_view kFullName = "Test.Starter";
  Starter() { ++g_made; }
  bool IsInitialized() const override { return false; }
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override { return nullptr; }
};

struct Eager {
  static constexpr std::string_view kFullName = "Test.Eager";
  Eager() { ++g_made; }
};

struct IMarker {
  virtual ~IMarker() = default;
};
struct Both : IMarker {
  static constexpr std::string_view kFullName = "Test.Both";
};
struct BaseMarked : IMarker {
  static constexpr std::string_view kFullName = "Test.BaseMarked";
};
// Its base carries a mark; it carries none itself.
struct UnmarkedSubclass : BaseMarked {
  static constexpr std::string_view kFullName = "Test.UnmarkedSubclass";
};

class ProjectInstallerTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    g_made = 0;
    g_ticks = 0;
    InitializableRegistry::Clear();
    IoCExtensions::Reset();
  }
  void TearDown() override {
    // Drops the published pointer while the container member it refers to is still alive.
    IoCExtensions::Reset();
    InitializableRegistry::Clear();
  }
  // Declared before the installer and therefore destroyed after it, so these two never end in the
  // order that the last test sets up on purpose.
  Container container;
  ProjectInstaller installer;
};

TEST_F(ProjectInstallerTest, EagerRulesAndTheCreationHook) {
  BindingTable table;
  // Ranks decide the order, not the order of the calls.
  table.Row<Eager>(3, {ServiceAttribute(false)});
  table.Row<Starter, IInitializable>(2, {ServiceAttribute()});
  table.Row<Ticker, IFrameUpdate>(1, {ServiceAttribute()});
  installer.InstallBindings(container, table);
  EXPECT_EQ(IoCExtensions::Instance(), &container);
  container.FinishInstall();
  // The initializable is eager although its mark is lazy; the lazy ticker waits.
  EXPECT_EQ(container.CreatedNames(), (std::vector<std::string>{"Test.Starter", "Test.Eager"}));
  ASSERT_EQ(InitializableRegistry::items().size(), 1u);
  // Creation also put the service in the registry, under its full name.
  EXPECT_EQ(InitializableRegistry::items()[0].first, "Test.Starter");

  Step(2);
  Ticker* ticker = IoCExtensions::Resolve<Ticker>();
  // The two frames before the resolve do not count: a lazy object is updated only from its
  // creation on, so the three frames that follow give exactly 3.
  EXPECT_EQ(ticker->ticks, 0);
  Step(3);
  EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(ProjectInstallerTest, ComponentMarkWinsAndUnmarkedSubclassesAreNotBound) {
  BindingTable table;
  // The service mark alone would make this eager; the component mark takes its place and is lazy.
  table.Row<Both, IMarker>(1, {ServiceAttribute(false), ComponentAttribute()});
  table.Row<BaseMarked, IMarker>(2, {RepositoryAttribute()});
  // No marks, so no binding, although the row names a marked base class.
  table.Row<UnmarkedSubclass, BaseMarked, IMarker>(3, {});
  installer.InstallBindings(container, table);
  container.FinishInstall();
  EXPECT_EQ(container.bindingCount(), 3u);  // the configuration, then one binding per marked row
  EXPECT_EQ(container.TryResolve<UnmarkedSubclass>(), nullptr);
  // Bound once, by its (lazy) component mark: nothing was created eagerly.
  EXPECT_TRUE(container.CreatedNames().empty());
  // Both and BaseMarked; the subclass adds no third object.
  EXPECT_EQ(container.ResolveAll<IMarker>().size(), 2u);
}

TEST_F(ProjectInstallerTest, PublishesThePersistentHolderAndRoutineHost) {
  // An empty table is enough, since the holder and the routine host do not depend on any row.
  installer.InstallBindings(container, BindingTable{});
  ASSERT_NE(installer.holder(), nullptr);
  EXPECT_TRUE(installer.holder()->isPersistent());
  EXPECT_EQ(Shared::Utilities::SharedUtilities::SharedHolder(), installer.holder());
  EXPECT_EQ(Shared::Service::Schedule::SharedRoutineServiceExtensions::RoutineHost(), installer.appLifeCycle());
}

TEST_F(ProjectInstallerTest, InjectionWithoutAContainerIsSilentAndResolveIsEmpty) {
  struct Scene : IIoC {
    Eager* eager = nullptr;
    void Inject(Resolver& r) override { eager = r.Resolve<Eager>(); }
  } obj;
  IoCExtensions::InjectDependencies(obj);
  EXPECT_EQ(obj.eager, nullptr);
  EXPECT_EQ(IoCExtensions::Resolve<Eager>(), nullptr);
  // Without a container the answer is nullopt, not an empty list.
  EXPECT_EQ(IoCExtensions::ResolveAll<Eager>(), std::nullopt);
  // With a container that lacks the binding: logged, not raised.
  IoCExtensions::SetInstance(&container);
  IoCExtensions::InjectDependencies(obj);
  // Exactly one error, from the second call, which also proves that the first one logged nothing.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
}

}  // namespace

#include "Shared/Core/IoC/IoCBehaviour.h"

namespace {

// Inject is not called by the test; waking the behaviour does it, so the container has to be
// published before the component is added.
struct Wired : IoCBehaviour {
  Eager* eager = nullptr;
  void Inject(Resolver& r) override { eager = r.Resolve<Eager>(); }
};

TEST_F(ProjectInstallerTest, SceneBehavioursAreInjectedWhenTheyWake) {
  BindingTable table;
  table.Row<Eager>(1, {ServiceAttribute()});
  installer.InstallBindings(container, table);
  container.FinishInstall();
  auto* w = Engine::SceneObject::Create("wired")->AddComponent<Wired>();
  // Already set when AddComponent returns. Eager is bound as lazy here, so the injection is what
  // creates it.
  EXPECT_EQ(w->eager, container.Resolve<Eager>());
}

}  // namespace

#include "Platform/Engine/QualitySettings.h"
#include "Support/TempFolders.h"

namespace {

TEST_F(ProjectInstallerTest, BootBindsTheConfigurationFirstAndSetsTheFrameRatePolicy) {
  TestSupport::TempResources resources;
  // Written before the install, so the file is there whenever the configuration is read.
  // PrivacyUrl is expected to pick the "android" entry.
  resources.Write("Config/Config.json", R"({"privacy_url": {"android": "https://test/privacy"}})");
  BindingTable table;
  table.Row<Ticker, IFrameUpdate>(1, {ServiceAttribute()});
  installer.InstallBindings(container, table);
  container.FinishInstall();
  auto* config = container.Resolve<Shared::Entity::Config::IConfig>();
  ASSERT_NE(config, nullptr);
  // The container and the static accessor must share one configuration object.
  EXPECT_EQ(config, ProjectInstaller::Config());
  EXPECT_EQ(config->PrivacyUrl(), "https://test/privacy");
  EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 0);
  EXPECT_TRUE(container.CreatedNames().empty());  // the given configuration is not "created"
  Ticker* ticker = IoCExtensions::Resolve<Ticker>();
  Step(2);
  // The ticker is resolved before the two frames, so it gets both.
  EXPECT_EQ(ticker->ticks, 2);
}

}  // namespace

TEST_F(ProjectInstallerTest, AContainerThatGoesBeforeItsHolderIsNoLongerUpdated) {
  BindingTable table;
  // Eager, so FinishInstall creates the ticker and the next frame updates it.
  table.Row<Ticker, IFrameUpdate>(1, {ServiceAttribute(false)});
  // Held by pointer so that the test can destroy the container while the holder still exists.
  auto early = std::make_unique<Container>();
  ProjectInstaller earlyInstaller;
  earlyInstaller.InstallBindings(*early, table);
  early->FinishInstall();
  Step(1);
  ASSERT_EQ(g_ticks, 1);
  ASSERT_NE(earlyInstaller.holder(), nullptr);
  early.reset();  // the persistent holder lives on
  Step(2);
  // Two more frames leave the count at 1. The global is read because the ticker was freed with its
  // container, and a further update would have reached a dead object.
  EXPECT_EQ(g_ticks, 1);
}
