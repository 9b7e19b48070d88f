// Firebase's start-up, messaging and remote-configuration services over the tracking fixture:
// their rows at their ranks with the Firebase record and the AppsFlyer token receiver, a fresh
// Firebase flag and remote-config registry, and the SDK stand-ins of the test's runtime. The
// Firebase record's default is "null", as on an install that never stored one.
#pragma once

#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Repository/Firebase/FirebaseRepository.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/Firebase/MobileFirebaseService.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/FirebaseRemoteConfig/MobileFirebaseRemoteConfigService.h"
#include "Shared/Service/Messaging/FirebaseMessagingService.h"
#include "Shared/Service/Messaging/Handler/FirebaseAppsFlyerTokenReceivedHandler.h"
#include "Shared/Service/Tracking/TrackingFixture.h"

namespace FirebaseTest {

// SetUp leaves the container uninstalled: a derived fixture calls Install once its configuration
// files are written, and the service accessors below work from then on.
class FirebaseFixture : public TrackingTest::TrackingFixture {
 protected:
  using FirebaseFlag = Shared::Service::Firebase::FirebaseFlag;
  using Registry = Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry;
  using MobileFirebaseService = Shared::Service::Firebase::MobileFirebaseService;
  using RemoteConfigService = Shared::Service::FirebaseRemoteConfig::MobileFirebaseRemoteConfigService;
  using MessagingService = Shared::Service::Messaging::FirebaseMessagingService;

  void SetUp() override {
    TrackingFixture::SetUp();
    // The flag and both registries are static, so what an earlier test left in them would carry
    // over. They are cleared here and again in TearDown.
    FirebaseFlag::SetIsEnabled(false);
    Registry::Clear();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    // Written before the Reset that follows, so that repositories created later take their names
    // and defaults from this text. A fixture that adds a file of its own writes it and calls Reset
    // again.
    resources.Write("Repository/RepositoryConfigurations.json", R"({
      "Shared.Repository.Tracking.GameStartCountRepository": {"name": "game_start_count", "default_value": "0"},
      "Shared.Repository.Firebase.FirebaseRepository": {"name": "firebase", "default_value": "null"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }
  void TearDown() override {
    // The base goes down first, while the flag and registries still hold what the test left; they
    // are cleared after it.
    TrackingFixture::TearDown();
    FirebaseFlag::SetIsEnabled(false);
    Registry::Clear();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  }

  void Install() {
    using namespace Shared::Core::IoC;
    using IInitializable = Shared::Core::Handler::Routine::Initializable::IInitializable;
    namespace Messaging = Shared::Service::Messaging;
    namespace RemoteConfig = Shared::Service::FirebaseRemoteConfig;
    // A row names the implementation, then the interfaces it is bound to, with its rank and
    // attribute. FirebaseRepository lists no interface and is resolved by its concrete type.
    // Remote config has rank 23 and the Firebase service 25, but the remote-config start-up does
    // not rely on that order: it waits for FirebaseFlag.
    BindingTable t;
    t.Row<MessagingService, Messaging::IMessagingService, IInitializable>(18, {ServiceAttribute()});
    t.Row<RemoteConfigService, RemoteConfig::IFirebaseRemoteConfigService, IInitializable>(23, {ServiceAttribute()});
    t.Row<MobileFirebaseService, Shared::Service::Firebase::IFirebaseService, IInitializable>(25, {ServiceAttribute()});
    t.Row<Shared::Repository::Firebase::FirebaseRepository>(87, {RepositoryAttribute()});
    t.Row<Messaging::Handler::FirebaseAppsFlyerTokenReceivedHandler, Messaging::Handler::IMessagingTokenReceivedHandler,
          Messaging::Handler::ITokenHandler>(138, {ComponentAttribute()});
    TrackingFixture::Install(std::move(t));
  }

  // Dereferenced without a check, so Install has to come first.
  MobileFirebaseService& firebaseService() { return *container->Resolve<MobileFirebaseService>(); }
  RemoteConfigService& remoteConfigService() { return *container->Resolve<RemoteConfigService>(); }
  MessagingService& messagingService() { return *container->Resolve<MessagingService>(); }

  Sdk::Firebase::StandIn& firebase() { return Sdk::Firebase::StandIn::Current(); }
  Sdk::Firebase::RemoteConfig& remote() { return Sdk::Firebase::RemoteConfig::DefaultInstance(); }
  Sdk::AppsFlyer::StandIn& appsFlyer() { return Sdk::AppsFlyer::StandIn::Current(); }
};

}  // namespace FirebaseTest
