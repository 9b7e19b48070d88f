// Remote configuration at start-up: waits until Firebase is on (without limit), listens for live
// updates, then fetches with no cache age and activates. Live updates are activated and announced
// to the updated keys' repositories. Once the game allows it, each activation reports the A/B
// tests of all values again through RemoteConfigChangeHandler (the service's own AbTestHandler).
//
// The SDK answers on its own threads; every answer is handed over to the main thread first, so the
// operations, the tracking and the repositories' change events run there only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/FirebaseRemoteConfig/IFirebaseRemoteConfigService.h"

namespace Shared::Service::FirebaseRemoteConfig {

class MobileFirebaseRemoteConfigService final : public IFirebaseRemoteConfigService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.FirebaseRemoteConfig.MobileFirebaseRemoteConfigService";
  static constexpr std::string_view Tag = "MobileFirebaseRemoteConfigService";

  MobileFirebaseRemoteConfigService();
  ~MobileFirebaseRemoteConfigService() override;
  MobileFirebaseRemoteConfigService(const MobileFirebaseRemoteConfigService&) = delete;
  MobileFirebaseRemoteConfigService& operator=(const MobileFirebaseRemoteConfigService&) = delete;

  // True once the start-up fetch has succeeded.
  bool IsInitialized() const override;
  // The first call starts the start-up routine; every call returns the same operation, which
  // fails with the start-up fetch's reason.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

  IRemoteConfigChangeHandler& RemoteConfigChangeHandler() override { return *_remoteConfigChangeHandler; }
  std::shared_ptr<Core::Async::IAsyncOperation<>> Fetch() override;
  void ProcessAbTestingDetector() override;

 private:
  Engine::Routine CRInitialize();
  void OnFetched(const std::shared_ptr<Core::Async::SharedAsyncOperation<>>& operation);
  void OnConfigUpdated(const Sdk::Firebase::ConfigUpdateEventArgs& args);
  void ProcessAbTestDetector();

  std::unique_ptr<IRemoteConfigChangeHandler> _remoteConfigChangeHandler;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _asyncOperation;
  bool _allowProcessAbTestingProcessing = false;
  Engine::RoutineHandle _routine;
  Engine::Event<const Sdk::Firebase::ConfigUpdateEventArgs&>::Subscription _onConfigUpdate;
  // Answers that come after the service is gone find it empty.
  std::shared_ptr<MobileFirebaseRemoteConfigService*> _self;
};

}  // namespace Shared::Service::FirebaseRemoteConfig
