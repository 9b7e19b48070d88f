/*
 * These tests run the start-up loader with fake services whose operations finish, hang or throw on
 * request. Services enter a static registry; Load runs the pre-init handlers, starts the services
 * one after another according to an order table, then runs the post-init handlers and announces
 * completion. Each task's kind decides whether the loader waits without limit, waits up to a
 * time-out or does not wait. Time passes only through Step, so waits are counted in simulated
 * frames. A final test runs the loader in the tracking fixture and examines the events sent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Sdk/Ios/ScaleFactorPlugin.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/LifeCycle/AppLifeCycle.h"
#include "Shared/Service/Loading/IPreInitHandler.h"
#include "Shared/Service/Loading/LoadingService.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Support/EngineFixture.h"

using namespace Shared::Service::Loading;
using Shared::Core::Async::IAsyncOperation;
using Shared::Core::Async::SharedAsyncOperation;
using Shared::Core::Handler::Routine::Initializable::IInitializable;
using Shared::Core::Handler::Routine::Initializable::InitializableRegistry;

namespace {

// A start-up service double: completes at once, when told, never, or throws.
struct Service : IInitializable {
  // Holding and Stalling behave alike in Initialize: both return an open operation. They differ in
  // use, as a test later completes a Holding service by hand and leaves a Stalling one open for
  // good.
  enum class Kind { Complete, Holding, Stalling, Throwing } kind;
  // The operation exists from construction on, so a test can finish it from outside whenever it
  // likes.
  std::shared_ptr<SharedAsyncOperation<>> op = std::make_shared<SharedAsyncOperation<>>();
  int calls = 0;
  explicit Service(Kind k) : kind(k) {}
  bool IsInitialized() const override { return calls > 0; }
  std::shared_ptr<IAsyncOperation<>> Initialize() override {
    // The call is counted before anything can throw, so a throwing service also shows that it was
    // started.
    ++calls;
    if (kind == Kind::Throwing) throw std::runtime_error("no network");
    if (kind == Kind::Complete) op->Success();
    return op;
  }
};

// One handler class per marker; each writes its word into the journal, or throws it.
template <class Marker>
struct Handler : Shared::Core::Handler::IHandler<>, Marker {
  static constexpr std::string_view kFullName = "Test.Handler";
  // The journal belongs to the test and is shared by its handlers, which is how their relative
  // order becomes visible. It must be set before Handle runs, unless the handler throws.
  std::vector<std::string>* journal = nullptr;
  std::string word;
  bool throwsInt = false;
  void Handle() override {
    // An int does not derive from std::exception, so a loader that caught just that type would let
    // it escape.
    if (throwsInt) throw 42;
    journal->push_back(word);
  }
};
using PreHandler = Handler<IPreInitHandler>;
using PostHandler = Handler<IPostInitHandler>;

class LoadingServiceTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // The registry is static and holds plain pointers to services owned by a fixture. It is
    // emptied here and again in TearDown so that no test meets the dead services of another.
    InitializableRegistry::Clear();
    // Loading runs as a routine across frames and needs a component in the scene to host it, so
    // the host is in place before any test calls Load.
    auto* host = Engine::SceneObject::Create("host")->AddComponent<Shared::Core::LifeCycle::AppLifeCycle>();
    Shared::Service::Schedule::SharedRoutineServiceExtensions::SetRoutineHost(host);
    container.BindInstance<Shared::Entity::Config::Config, Shared::Entity::Config::IConfig>(
        Shared::Entity::Config::Config::FromJson(Engine::JsonValue::object()), "Test.Config");
    // The global access point receives the address of a fixture member, which is why TearDown
    // resets it before the container is destroyed.
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
    loading.Inject(container);
  }
  void TearDown() override {
    Shared::Core::IoC::IoCExtensions::Reset();
    InitializableRegistry::Clear();
  }
  Service& Add(std::string name, Service::Kind kind) {
    // Each service has its own heap allocation, so the registered pointer and the returned
    // reference stay valid when the vector grows.
    services.push_back(std::make_unique<Service>(kind));
    InitializableRegistry::Register(std::move(name), services.back().get());
    return *services.back();
  }
  // Frames of 0.1 s until the load completes or the limit passes; returns the frames run.
  int RunUntilLoaded(const std::shared_ptr<IAsyncOperation<LoadOperation>>& op, int limit = 1000) {
    int frames = 0;
    // The limit keeps a load that hangs from blocking the test run: 1000 frames are 100 simulated
    // seconds. An operation that is already complete gives 0.
    while (!op->IsComplete() && frames < limit) {
      Step(1, 0.1f);
      ++frames;
    }
    return frames;
  }

  Shared::Core::IoC::Container container;
  LoadingService loading;
  std::vector<std::unique_ptr<Service>> services;
};

TEST_F(LoadingServiceTest, ProgressIsTheShareOfFinishedTasks) {
  for (int i = 0; i < 21; ++i) Add("Test.Service" + std::to_string(i), Service::Kind::Holding);
  auto op = loading.Load();
  // A second Load during a running one joins it. The call counts at the end confirm that no
  // service was started twice.
  EXPECT_EQ(loading.Load(), op);
  std::vector<int> seen;
  for (auto& s : services) {
    // The percentage stays where it was until the next task finishes; a task that is merely
    // running adds nothing.
    EXPECT_EQ(op->Data().LoadingPercent, seen.empty() ? 0 : seen.back());
    s->op->Success();
    // One frame lets the loader notice the finished task and start the next one.
    Step(1, 0.1f);
    seen.push_back(op->Data().LoadingPercent);
  }
  // The value is 100 * finished / 21, rounded down: one task gives 4.76 and shows 4, seventeen
  // give 80.95 and show 80, and 100 appears only with the last.
  EXPECT_EQ(seen,
            (std::vector<int>{4, 9, 14, 19, 23, 28, 33, 38, 42, 47, 52, 57, 61, 66, 71, 76, 80, 85, 90, 95, 100}));
  EXPECT_TRUE(op->IsComplete());
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_EQ(op->Data().LoadState, LoadState::Finished);
  for (auto& s : services) EXPECT_EQ(s->calls, 1);
}

TEST_F(LoadingServiceTest, TaskKindsDecideTheWait) {
  // Listed names first in table order, the rest after them in registration order.
  Service& extra = Add("Test.Unlisted", Service::Kind::Stalling);
  // Registration order deliberately differs from the expected start order, which is Firebase, Ump,
  // Facebook and then the unlisted service. The order seen below therefore has to come from the
  // table.
  Service& free = Add("Shared.Service.Facebook.FacebookService", Service::Kind::Stalling);
  Service& hard = Add("Shared.Service.Ump.SharedUmpService", Service::Kind::Holding);
  Service& timeout = Add("Shared.Service.Firebase.MobileFirebaseService", Service::Kind::Stalling);
  auto op = loading.Load();
  // The first task starts inside Load itself, before any frame has run.
  EXPECT_EQ(timeout.calls, 1);
  EXPECT_EQ(hard.calls, 0);
  // The TimeOut task costs its 5 s of real time (plus a frame), then the Hard one holds.
  Step(50, 0.1f);
  EXPECT_EQ(hard.calls, 1);
  EXPECT_EQ(free.calls, 0);
  // Ten more seconds are twice the time-out, which shows that a Hard task has no such limit.
  Step(100, 0.1f);
  EXPECT_FALSE(op->IsComplete());
  hard.op->Success();
  Step(1, 0.1f);
  EXPECT_EQ(free.calls, 1);
  // Free tasks are not awaited; the unlisted one times out like any TimeOut task.
  EXPECT_EQ(extra.calls, 1);
  // What remains is the unlisted service's 5 s, about 50 frames of 0.1 s. The bounds on both sides
  // leave room for the frame in which the wait ends and for rounding in the summed float times.
  int frames = RunUntilLoaded(op);
  EXPECT_LE(frames, 52);
  EXPECT_GE(frames, 49);
  EXPECT_TRUE(op->IsSuccess());
  // Times are stored under the part of the service name after the last dot. The tolerance of 0.11
  // s covers one frame and a little rounding.
  ASSERT_TRUE(loading.taskTimes().Contains(std::string("MobileFirebaseService")));
  EXPECT_NEAR(loading.taskTimes().find(std::string("MobileFirebaseService"))->second, 5.0f, 0.11f);
}

TEST_F(LoadingServiceTest, AThrowingServiceDoesNotStopTheStartUp) {
  Add("Test.Broken", Service::Kind::Throwing);
  Service& after = Add("Test.After", Service::Kind::Complete);
  auto op = loading.Load();
  RunUntilLoaded(op);
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_EQ(after.calls, 1);
  // A service that throws still counts as finished; otherwise the share would stop at 50 with two
  // tasks.
  EXPECT_EQ(op->Data().LoadingPercent, 100);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Broken.Initialize failed: no network"), 1u);
}

TEST_F(LoadingServiceTest, HandlersRunAroundTheServicesAndCompletionIsAnnounced) {
  std::vector<std::string> journal;
  // Bound in the order post, pre: each chain takes only its own marker's members.
  auto post = std::make_shared<PostHandler>();
  post->journal = &journal;
  post->word = "post";
  container.BindInstance<PostHandler, IPostInitHandler>(post, "Test.PostHandler");
  auto pre = std::make_shared<PreHandler>();
  pre->journal = &journal;
  pre->word = "pre";
  container.BindInstance<PreHandler, IPreInitHandler>(pre, "Test.PreHandler");
  Service& s = Add("Test.Service", Service::Kind::Holding);
  loading.SetOnLoadComplete([&] { journal.push_back("complete"); });
  auto op = loading.Load();
  EXPECT_EQ(s.calls, 1);
  // The test writes this word itself to mark the moment when the service is running. It has to
  // land after "pre", and "post" must not appear while the service is still open.
  journal.push_back("task");
  EXPECT_EQ(journal, (std::vector<std::string>{"pre", "task"}));
  s.op->Fail("offline");  // a failed service ends its task like a successful one
  RunUntilLoaded(op);
  // The completion callback comes last, after the post-init handlers, so its receiver can rely on
  // their having run.
  EXPECT_EQ(journal, (std::vector<std::string>{"pre", "task", "post", "complete"}));
}

TEST_F(LoadingServiceTest, AHandlerThrowingAnythingStillCompletesTheLoad) {
  std::vector<std::string> journal;
  auto pre = std::make_shared<PreHandler>();
  pre->journal = &journal;
  pre->throwsInt = true;
  container.BindInstance<PreHandler, IPreInitHandler>(pre, "Test.PreHandler");
  auto post = std::make_shared<PostHandler>();
  post->journal = &journal;
  post->throwsInt = true;
  container.BindInstance<PostHandler, IPostInitHandler>(post, "Test.PostHandler");
  Service& s = Add("Test.Service", Service::Kind::Complete);
  auto op = loading.Load();
  RunUntilLoaded(op);
  EXPECT_TRUE(op->IsSuccess());
  // A failing pre-init handler does not keep the services from starting.
  EXPECT_EQ(s.calls, 1);
  // Handlers are numbered from 1 in the log, and each failure is reported once.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "pre-init handler 1 failed"), 1u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "post-init handler 1 failed"), 1u);
}

// The loading service is itself a row of the order list, as a TimeOut task. If its own Initialize
// stayed open, the loader would wait on itself for the full time-out.
TEST_F(LoadingServiceTest, OwnTaskCompletesAtOnce) {
  EXPECT_FALSE(loading.IsInitialized());
  auto first = loading.Initialize();
  EXPECT_TRUE(first->IsComplete());
  EXPECT_TRUE(loading.IsInitialized());
  // Unlike Load, each Initialize gives a new operation. The first one is still held here, so the
  // two addresses cannot coincide by reuse.
  EXPECT_NE(loading.Initialize(), first);
}

TEST_F(LoadingServiceTest, TheIosDiagnosticLogsOnlyOnIos) {
  LoadingService::LogIosDeviceInfo();
  EXPECT_EQ(log().CountContaining(Engine::LogType::Log, "iOS Device: "), 0u);
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  // Resetting the screen first gives the default 1080 by 1920 expected in the log; the safe area
  // is then changed on top of it.
  Engine::Screen::state() = {};
  Engine::Screen::state().safeArea = {0.0f, 34.0f, 1080.0f, 1840.0f};
  // The values go by position: the two scale factors, then the size in points, then the size in
  // pixels. The last three do not appear in the logged line, whose safe area comes from the
  // engine's screen.
  Sdk::Ios::ScaleFactorPlugin::metrics() = {3.0f, 2.625f, 360.0f, 640.0f, 1080.0f, 1920.0f, 0.0f, 0.0f, 20.0f};
  LoadingService::LogIosDeviceInfo();
  EXPECT_EQ(
      log().CountContaining(Engine::LogType::Log,
                            R"(iOS Device: {"scaleFactor":3.0,"nativeScaleFactor":2.625,"ScreenWidthInPixels":1080.0,)"
                            R"("ScreenHeightInPixels":1920.0,"ScreenWidthInPoints":360.0,"ScreenHeightInPoints":640.0,)"
                            R"("Screen.width":1080,"Screen.height":1920,)"
                            R"("Screen.safeArea":{"x":0.0,"y":34.0,"width":1080.0,"height":1840.0}})"),
      1u);
}

TEST(LoadingTaskTypesTest, EveryRowOfTheOrderListHasItsKind) {
  using T = LoadingService::TaskType;
  // Row by row; the names without an entry (rows 0, 7 and 32, and the unlisted ones) are TimeOut.
  const T kinds[33] = {T::TimeOut, T::Free,    T::Free,    T::Free,    T::TimeOut, T::TimeOut, T::TimeOut,
                       T::TimeOut, T::TimeOut, T::TimeOut, T::Hard,    T::TimeOut, T::TimeOut, T::Hard,
                       T::Hard,    T::Hard,    T::Free,    T::Free,    T::Free,    T::Free,    T::Free,
                       T::Free,    T::Free,    T::Free,    T::Free,    T::Free,    T::Free,    T::Free,
                       T::Free,    T::Free,    T::TimeOut, T::TimeOut, T::TimeOut};
  const auto& orders = LoadingService::DefaultServiceOrders();
  for (std::size_t i = 0; i < orders.size(); ++i)
    EXPECT_EQ(LoadingService::TaskTypeOf(orders[i]), kinds[i]) << "row " << i << ": " << orders[i];
  EXPECT_EQ(orders[12], LoadingService::kFullName);
  // The 33 rows less the three without an entry leave 30.
  EXPECT_EQ(LoadingService::TaskTypes().size(), 30u);
  // This is the check in the other direction: a misspelt name in the kinds table would match no
  // service and quietly turn that service into a TimeOut task.
  for (const auto& [name, kind] : LoadingService::TaskTypes())
    EXPECT_NE(std::find(orders.begin(), orders.end(), name), orders.end()) << name << " is not in the order list";
  EXPECT_EQ(LoadingService::TaskTypeOf("Shared.Service.Ads.SharedLevelPlay.RV.LevelPlayRewardAdService"), T::TimeOut);
}

}  // namespace

#include "../Tracking/TrackingFixture.h"

namespace {

class LoadingTrackingTest : public TrackingTest::TrackingFixture {};

TEST_F(LoadingTrackingTest, TheStartUpTracksTheLoadingScreenOnceAndTheLoadingTime) {
  // Services left over from elsewhere would become extra tasks of this load, so the registry is
  // emptied before the container is built.
  InitializableRegistry::Clear();
  Shared::Core::IoC::BindingTable table;
  table
      .Row<LoadingService, ILoadingService, IInitializable, Shared::Core::IoC::IIoC, Shared::Utilities::ISharedUtility>(
          19, {Shared::Core::IoC::ServiceAttribute()});
  Install(std::move(table));
  auto* loading = container->Resolve<LoadingService>();
  auto op = loading->Load();
  while (!op->IsComplete()) Step(1, 0.1f);
  // This extra call comes after the load has finished and before the events are collected, so an
  // event sent a second time would break the count of two.
  loading->Initialize();
  std::vector<std::string> names;
  for (const auto& seen : TrackingTest::SentEvents()) names.push_back(seen.name);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1], "loading_to_home");
  EXPECT_NE(TrackingTest::SentEvents()[1].json.find("LoadingService"), std::string::npos);
  InitializableRegistry::Clear();
}

}  // namespace
