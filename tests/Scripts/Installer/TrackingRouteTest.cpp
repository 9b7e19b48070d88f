/*
 * Tracks one game-end event with the whole binding table installed and reads the events log back
 * to see which SDK wrote it, in what order and in what form. Firebase and AppMetrica are brought
 * up before the bindings are installed, and the event is sent once the container has finished its
 * install. Each log line is parsed as one JSON record.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Json.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Platform/Sdk/EventLog.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Scripts/Installer/ProjectBindings.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

class TrackingRouteTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override {
    // The flag is set through a static call, so it would stay on after this test if it were not
    // put back.
    Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(false);
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Clear();
  }

  TestSupport::TempDataDir data;
};

// With the whole binding table: the senders run in their order and each SDK logs the event.
TEST_F(TrackingRouteTest, ATrackedEventReachesTheEventsLogFromFirebaseThenAppMetrica) {
  Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  // The test steps no frames, so the dependency check is scripted without a delay.
  Sdk::Firebase::StandIn::Current().script().dependencyCheck.delayFrames = 0;
  Sdk::Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
  Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(true);
  Sdk::AppMetrica::AppMetrica::Activate(Sdk::AppMetrica::AppMetricaConfig("key"));
  Shared::Core::IoC::Container container;
  Shared::Core::IoC::ProjectInstaller installer;
  installer.InstallBindings(container, Game::ProjectBindings());
  container.FinishInstall();

  Shared::Service::Tracking::TrackingUtility::Track(Shared::Service::Tracking::TrackingEvent::GameEndParams::Success(
      60, Shared::Service::Tracking::CrashReason::None()));
  // A missing log reads as empty text, which leaves the list empty and fails the final comparison.
  std::istringstream lines(Engine::Files::ReadAllText(Sdk::EventLog::kFileName).value_or(""));
  std::vector<std::string> seen;
  for (std::string line; std::getline(lines, line);) {
    const auto entry = Engine::Json::Parse(line);
    ASSERT_TRUE(entry) << line;
    if ((*entry)["name"] != "game_end") continue;
    // Dumping the value keeps its JSON type visible: Firebase gets the quoted string "True",
    // AppMetrica a bare boolean.
    seen.push_back((*entry)["sdk"].get<std::string>() + " win=" + (*entry)["parameters"]["win"].dump());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"firebase win=\"True\"", "appmetrica win=true"}));
}

}  // namespace
