#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FirebaseFixture.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/MainThread.h"
#include "Shared/Service/Firebase/MobileFirebaseService.h"

namespace {

using Sdk::Firebase::DependencyStatus;

// Notes what the service looked like when it ran its post-init handler, then runs the one it
// replaced.
using IPostInitHandler = Shared::Service::Firebase::IFirebaseService::IPostInitHandler;

struct WatchingPostInitHandler : IPostInitHandler {
  explicit WatchingPostInitHandler(std::shared_ptr<IPostInitHandler> next) : next(std::move(next)) {}
  void Handle(const Sdk::Firebase::FirebaseApp& app) override {
    // The state is noted before the call is passed on, so it is what the replaced handler meets on
    // entry.
    ++runs;
    onMainThread = Engine::MainThread::IsMainThread();
    flagOn = Shared::Service::Firebase::FirebaseFlag::IsEnabled();
    appName = app.Name();
    if (next) next->Handle(app);
  }
  std::shared_ptr<IPostInitHandler> next;
  int runs = 0;
  bool onMainThread = false;
  bool flagOn = false;
  std::string appName;
};

class MobileFirebaseServiceTest : public FirebaseTest::FirebaseFixture {
 protected:
  void SetUp() override {
    FirebaseFixture::SetUp();
    Install();
    watcher = std::make_shared<WatchingPostInitHandler>(firebaseService().PostInitHandler());
    firebaseService().SetPostInitHandler(watcher);
  }
  Shared::Entity::Firebase::FirebaseEntity Stored() {
    // An empty repository reads as "(none)", which keeps it apart from a stored id.
    return container->Resolve<Shared::Repository::Firebase::FirebaseRepository>()->Get().value_or(
        Shared::Entity::Firebase::FirebaseEntity{"(none)"});
  }

  std::shared_ptr<WatchingPostInitHandler> watcher;
};

TEST_F(MobileFirebaseServiceTest, AvailableSwitchesFirebaseOnInTheFrameAfterAWorkerThreadAnswer) {
  Engine::Device::SetDeviceUniqueIdentifier("device-7");
  Engine::Device::state().systemMemorySize = 3072;
  // The check is answered after one frame on a worker thread; switching Firebase on takes one more
  // frame, on the main thread.
  firebase().script().dependencyCheck = {1, true};
  auto op = firebaseService().Initialize();
  EXPECT_EQ(firebaseService().Initialize(), op);

  Step();  // answered on the SDK's thread, handed over
  EXPECT_FALSE(FirebaseFlag::IsEnabled());
  EXPECT_FALSE(firebaseService().IsInitialized());
  EXPECT_FALSE(op->IsComplete());

  Step();
  EXPECT_TRUE(FirebaseFlag::IsEnabled());
  EXPECT_TRUE(firebaseService().IsInitialized());
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_EQ(watcher->runs, 1);
  EXPECT_TRUE(watcher->onMainThread);
  EXPECT_TRUE(watcher->flagOn);
  EXPECT_EQ(watcher->appName, "[DEFAULT]");
  EXPECT_EQ(firebaseService().AnalyticsInstanceId(), "");

  Step();  // the analytics instance id and the installation id answer
  // The comparison is ordered: Crashlytics is set up before the default app is fetched, and the
  // analytics and installation calls follow. The 3072 set above arrives as the text "3072".
  EXPECT_EQ(firebase().calls(), (std::vector<std::string>{
                                    "FirebaseApp.CheckAndFixDependenciesAsync()",
                                    "Crashlytics.SetReportUncaughtExceptionsAsFatal(true)",
                                    "FirebaseApp.DefaultInstance()",
                                    R"(FirebaseAnalytics.SetUserId("device-7"))",
                                    R"(FirebaseAnalytics.SetUserProperty("deviceRAM", "3072"))",
                                    "FirebaseAnalytics.GetAnalyticsInstanceIdAsync()",
                                    R"(FirebaseInstallations.GetInstance("[DEFAULT]"))",
                                    "FirebaseInstallations.GetIdAsync()",
                                }));
  EXPECT_EQ(firebaseService().AnalyticsInstanceId(), "standin-analytics-instance-id");
  // Nothing was stored before: the id is still kept.
  EXPECT_EQ(Stored().AnalyticsInstanceId, "standin-analytics-instance-id");
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 0u);
}

TEST_F(MobileFirebaseServiceTest, AnUnavailableDeviceFailsWithTheStatusNameAndKeepsFirebaseOff) {
  firebase().script().dependencyStatus = DependencyStatus::UnavailableUpdaterequired;
  auto op = firebaseService().Initialize();
  Step(5);
  // Initialized here means that the attempt has ended, even in failure. Whether Firebase can be
  // used is told by FirebaseFlag.
  EXPECT_TRUE(firebaseService().IsInitialized());
  ASSERT_TRUE(op->IsComplete());
  EXPECT_FALSE(op->IsSuccess());
  EXPECT_EQ(op->FailReason(), "task.Result=UnavailableUpdaterequired");
  EXPECT_FALSE(FirebaseFlag::IsEnabled());
  EXPECT_EQ(watcher->runs, 0);
  EXPECT_EQ(firebase().calls(), std::vector<std::string>{"FirebaseApp.CheckAndFixDependenciesAsync()"});
  EXPECT_EQ(Stored().AnalyticsInstanceId, "(none)");
}

TEST_F(MobileFirebaseServiceTest, AFailedInstallationIdRequestIsLoggedAndIgnored) {
  // The start-up still succeeds and the analytics id still arrives, so this failed request costs a
  // warning and does not stop the rest.
  firebase().script().installationIdFails = true;
  auto op = firebaseService().Initialize();
  Step(3);
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "FirebaseInstallationIdPostInitHandler->Handle"), 1u);
  EXPECT_EQ(firebaseService().AnalyticsInstanceId(), "standin-analytics-instance-id");
}

}  // namespace
