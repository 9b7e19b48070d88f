#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Sdk/AppMetrica/StandIn.h"
#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/Facebook/StandIn.h"
#include "Scripts/Installer/ProjectBindings.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/Loading/LoadingService.h"
#include "Shared/Service/Ump/UmpFlag.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

using Shared::Service::Ump::UmpFlag;

class AttributionStartUpTest : public TestSupport::EngineTest {
 protected:
  // Entries or a ready flag left by an earlier test would let start-up skip its wait for consent,
  // so both are reset first.
  void SetUp() override {
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    UmpFlag::SetIsUmpReady(false);
  }
  void TearDown() override {
    Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(false);
    UmpFlag::SetIsUmpReady(false);
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Clear();
  }

  // As a member it outlives TearDown, so the folder is still there while the services are being
  // reset.
  TestSupport::TempDataDir data;
};

long StartCount() {
  const auto& calls = Sdk::AppsFlyer::StandIn::Current().calls();
  return std::count(calls.begin(), calls.end(), "startSDK()");
}

// The app's start-up over the whole binding table and the shipped resources, with the SDK
// stand-ins as they answer by default.
TEST_F(AttributionStartUpTest, TheStartUpRunsTheThreeTasksAndAppsFlyerStartsOnceAfterConsent) {
  Shared::Core::IoC::Container container;
  Shared::Core::IoC::ProjectInstaller installer;
  installer.InstallBindings(container, Game::ProjectBindings());
  container.FinishInstall();
  auto* loading = container.Resolve<Shared::Service::Loading::LoadingService>();
  auto load = loading->Load();

  // Zero means not seen yet, which works because frames are counted from 1.
  int consentFrame = 0;
  int startFrame = 0;
  // The limit of 600 frames turns a start-up that hangs into a failed assertion instead of an
  // endless loop.
  for (int frame = 1; frame <= 600 && !(load->IsComplete() && startFrame); ++frame) {
    Step();
    if (!consentFrame && UmpFlag::IsUmpReady()) consentFrame = frame;
    if (!startFrame && StartCount() > 0) startFrame = frame;
  }
  ASSERT_TRUE(load->IsComplete());
  ASSERT_GT(consentFrame, 0);
  // Consent and start may fall in the same frame, so equal numbers pass. A start that never came
  // leaves 0 and fails.
  EXPECT_GE(startFrame, consentFrame);
  // The extra frames give a second, late start the chance to show up in the count.
  Step(60);
  EXPECT_EQ(StartCount(), 1);

  std::vector<std::string> tasks;
  for (const auto& [name, seconds] : loading->taskTimes()) tasks.push_back(name);
  // Only the presence of the three tasks is checked, not their order or their times.
  for (const char* name : {"SharedAppsFlyerService", "AppMetricaService", "FacebookService"})
    EXPECT_NE(std::find(tasks.begin(), tasks.end(), name), tasks.end()) << name;
  EXPECT_TRUE(Sdk::AppMetrica::StandIn::Current().config().has_value());
  const auto& facebook = Sdk::Facebook::StandIn::Current().calls();
  EXPECT_EQ(std::count(facebook.begin(), facebook.end(), "ActivateApp()"), 1);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

}  // namespace
