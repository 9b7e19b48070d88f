// The remote-configuration service: fetches and activates the remote values, and reports the A/B
// tests that the values put the player in.
#pragma once

#include <memory>
#include <string>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::FirebaseRemoteConfig {

// Remote values by remote-config key, in the configuration's order.
using RemoteConfigValues = Utils::OrderedMap<std::string, std::string>;
using IRemoteConfigChangeHandler = Core::Handler::IHandler<const RemoteConfigValues&>;

class IFirebaseRemoteConfigService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  // Receives the values that are JSON objects each time the A/B detector runs.
  virtual IRemoteConfigChangeHandler& RemoteConfigChangeHandler() = 0;
  // Fetches and activates; succeeds once the fetched values are active. While a fetch is in
  // flight, the same operation.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Fetch() = 0;
  // Turns the A/B detector on for the rest of the run and runs it once.
  virtual void ProcessAbTestingDetector() = 0;
};

}  // namespace Shared::Service::FirebaseRemoteConfig
