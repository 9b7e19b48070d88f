// The attribution and analytics start-up services over the tracking fixture: the app
// configuration carries the SDK keys (the Facebook app id as the test chooses), the AppMetrica
// record and the tracking-authorization value are configured as shipped, the device is "device-7"
// with 3072 MB, and the consent flag and the start-up registry are fresh. Each test's runtime brings fresh SDK
// stand-ins.
#pragma once

#include <string>

#include "Platform/Engine/Device.h"
#include "Platform/Sdk/AppMetrica/StandIn.h"
#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/Facebook/StandIn.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Service/Tracking/TrackingFixture.h"
#include "Shared/Service/Ump/UmpFlag.h"

namespace AttributionTest {

class AttributionFixture : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Shared::Service::Ump::UmpFlag::SetIsUmpReady(false);
    WriteConfig("fb-app");
    resources.Write("Repository/RepositoryConfigurations.json", R"({
      "Shared.Repository.Tracking.GameStartCountRepository": {"name": "game_start_count", "default_value": "0"},
      "Shared.Repository.TrackingAuthorization.TrackingAuthorizationRepository":
        {"name": "tracking_authorization", "default_value": "0"},
      "Shared.Repository.AppMetrica.AppMetricaRepository": {"name": "app_metrica", "default_value": "{}"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    Engine::Device::SetDeviceUniqueIdentifier("device-7");
    Engine::Device::state().systemMemorySize = 3072;
  }
  void TearDown() override {
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Shared::Service::Ump::UmpFlag::SetIsUmpReady(false);
  }

  // Read when the container is installed.
  void WriteConfig(const std::string& facebookId) {
    resources.Write("Config/Config.json",
                    R"({"tracking_event_static_property_names": {"android": "level,mode_game,event_timestamp"},
                        "appsflyer_dev_key": {"android": "af-dev-key"},
                        "appmetrica_id": {"android": "am-key"},
                        "facebook_id": {"android": ")" +
                        facebookId + R"("},
                        "facebook_client_token": {"android": "fb-token"}})");
  }

  Sdk::AppsFlyer::StandIn& appsFlyer() { return Sdk::AppsFlyer::StandIn::Current(); }
  Sdk::AppMetrica::StandIn& appMetrica() { return Sdk::AppMetrica::StandIn::Current(); }
  Sdk::Facebook::StandIn& facebook() { return Sdk::Facebook::StandIn::Current(); }
};

}  // namespace AttributionTest
