// The tracking service with every event and user-property sender at its rank, the forwarding
// service and its rules repository, over fresh SDK stand-ins: Firebase checked available and
// enabled, AppMetrica not activated yet, remote configuration answering at once.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "../TrackingFixture.h"
#include "Platform/Engine/Application.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Platform/Sdk/AppMetrica/StandIn.h"
#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/Mmp/MmpService.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/AppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/AppMetricaUserPropertyHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/IAppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaAdRevenueTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaCustomTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaGooglePlaySubscriptionTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/Firebase/FirebaseTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/Firebase/FirebaseUserPropertyHandler.h"
#include "Shared/Service/Tracking/Handler/LevelPlay/LevelPlayUserPropertyHandler.h"
#include "Shared/Service/Tracking/Handler/Mmp/MmpTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/SharedAppsFlyer/AppsFlyerAdRevenueTrackingHandler.h"

namespace TrackingTest {

using UserPropertyHandler =
    Shared::Core::Handler::IHandler<const std::string&, const Shared::Service::Tracking::TrackingValue&>;

// SetUp prepares the SDKs but installs no container. A test calls InstallSenders first, publishes
// rules or activates AppMetrica if it needs them, tracks something, and then reads what each SDK
// received through AppsFlyer(), Firebase(), AppMetrica() and LevelPlay().
class SenderFixture : public TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    // Both registries are static, so entries from an earlier test's services are removed before
    // this test creates its own. TearDown does the same at the end.
    ClearRegistries();
    // The default is an empty list, so there are no forwarding rules until PublishRules supplies
    // some.
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.Mmp.MmpConfigRepository": {"name": "mmp_config", "default_value": "[]"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    // The delay has to be 0 before the check is started: the check then ends within the call, and
    // Firebase is available without stepping a frame.
    Sdk::Firebase::StandIn::Current().script().dependencyCheck.delayFrames = 0;
    Sdk::Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(true);
    // Fetch and activation also answer without delay, which lets PublishRules take effect before
    // it returns.
    remote().SetFetchAnswer({0});
    remote().SetActivateAnswer({0});
  }
  // The Firebase flag is static too and would otherwise stay on for tests of other fixtures.
  void TearDown() override {
    Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(false);
    TrackingFixture::TearDown();
    ClearRegistries();
  }
  static void ClearRegistries() {
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Clear();
  }

  // The senders' rows, the forwarding service and its repository, plus `extra`.
  void InstallSenders(Shared::Core::IoC::BindingTable extra = {}) {
    using namespace Shared::Core::IoC;
    namespace H = Shared::Service::Tracking::Handler;
    using Shared::Utilities::ISharedUtility;
    // An alias for the parameter, so the senders' rows follow the caller's own in one table. The
    // parameter is taken by value, so moving it into Install below leaves a table the caller
    // passed as a copy untouched.
    BindingTable& t = extra;
    // Bound for start-up and for frame updates, but under no service interface; mmp() resolves it
    // by its concrete type.
    t.Row<Shared::Service::Mmp::MmpService, Shared::Core::Handler::Routine::Initializable::IInitializable,
          Shared::Core::LifeCycle::IFrameUpdate>(17, {ServiceAttribute()});
    t.Row<Shared::Repository::Mmp::MmpConfigRepository>(81, {RepositoryAttribute()});
    t.Row<H::SharedAppsFlyer::AppsFlyerAdRevenueTrackingHandler, H::ITrackingHandler, TrackingEventHandler,
          ISharedUtility>(148, {ComponentAttribute()});
    t.Row<H::Mmp::MmpTrackingHandler, H::ITrackingHandler, TrackingEventHandler, ISharedUtility>(
        149, {ComponentAttribute()});
    // User-property senders are bound under IUserPropertyHandler and UserPropertyHandler, apart
    // from the event senders, which use ITrackingHandler and TrackingEventHandler.
    t.Row<H::LevelPlay::LevelPlayUserPropertyHandler, H::IUserPropertyHandler, UserPropertyHandler>(
        150, {ComponentAttribute()});
    t.Row<H::Firebase::FirebaseTrackingHandler, H::ITrackingHandler, TrackingEventHandler, ISharedUtility>(
        151, {ComponentAttribute()});
    t.Row<H::Firebase::FirebaseUserPropertyHandler, H::IUserPropertyHandler, UserPropertyHandler>(
        152, {ComponentAttribute()});
    t.Row<H::AppMetrica::AppMetricaTrackingHandler, H::ITrackingHandler, TrackingEventHandler, ISharedUtility>(
        153, {ComponentAttribute()});
    t.Row<H::AppMetrica::AppMetricaUserPropertyHandler, H::IUserPropertyHandler, UserPropertyHandler>(
        154, {ComponentAttribute()});
    // This sender and the next two are bound as IAppMetricaTrackingHandler and not as
    // ITrackingHandler, unlike the AppMetrica sender at rank 153. They share TrackingEventHandler
    // with the other event senders.
    t.Row<H::AppMetrica::Internal::AppMetricaAdRevenueTrackingHandler, H::AppMetrica::IAppMetricaTrackingHandler,
          TrackingEventHandler, ISharedUtility>(155, {ComponentAttribute()});
    t.Row<H::AppMetrica::Internal::AppMetricaCustomTrackingHandler, H::AppMetrica::IAppMetricaTrackingHandler,
          TrackingEventHandler, ISharedUtility>(156, {ComponentAttribute()});
    t.Row<H::AppMetrica::Internal::AppMetricaGooglePlaySubscriptionTrackingHandler,
          H::AppMetrica::IAppMetricaTrackingHandler, TrackingEventHandler, ISharedUtility>(157, {ComponentAttribute()});
    Install(std::move(t));
  }

  Shared::Service::Mmp::MmpService& mmp() { return *container->Resolve<Shared::Service::Mmp::MmpService>(); }
  Sdk::Firebase::RemoteConfig& remote() { return Sdk::Firebase::RemoteConfig::DefaultInstance(); }
  // The server's forwarding rules, fetched and activated at once.
  void PublishRules(std::string_view rules) {
    // The order matters: the server value is set, then fetched, then activated, and only an
    // activated value is read.
    remote().SetServerValues({{"mmp_config", std::string(rules)}});
    remote().FetchAsync(std::chrono::seconds(0));
    remote().ActivateAsync();
  }
  // Not part of SetUp, so that a test can also track events while AppMetrica is still inactive.
  static void ActivateAppMetrica() { Sdk::AppMetrica::AppMetrica::Activate(Sdk::AppMetrica::AppMetricaConfig("key")); }

  // The calls each SDK received since the last look, those of `sdk` only.
  static std::vector<std::string> Take(const std::vector<std::string>& calls, std::size_t& seen,
                                       std::string_view prefix = "") {
    // `seen` is the caller's position in the list. With 5 calls and `seen` at 3, the entries 3 and
    // 4 are examined and `seen` becomes 5. Calls that the prefix leaves out count as seen too and
    // will not turn up later; an empty prefix lets all of them through.
    std::vector<std::string> out;
    for (std::size_t i = seen; i < calls.size(); ++i)
      if (calls[i].starts_with(prefix)) out.push_back(calls[i]);
    seen = calls.size();
    return out;
  }
  std::vector<std::string> AppsFlyer() { return Take(Sdk::AppsFlyer::StandIn::Current().calls(), _appsFlyerSeen); }
  std::vector<std::string> Firebase() {
    return Take(Sdk::Firebase::StandIn::Current().calls(), _firebaseSeen, "FirebaseAnalytics.");
  }
  // Only the reports are wanted: activation is recorded as a call as well and would otherwise
  // appear in the first result.
  std::vector<std::string> AppMetrica() {
    return Take(Sdk::AppMetrica::StandIn::Current().calls(), _appMetricaSeen, "Report");
  }
  std::vector<std::string> LevelPlay() { return Take(Sdk::Ads::IronSource::Agent().calls(), _levelPlaySeen); }

 private:
  std::size_t _appsFlyerSeen = 0, _firebaseSeen = 0, _appMetricaSeen = 0, _levelPlaySeen = 0;
};

}  // namespace TrackingTest
