// Activates AppMetrica once per process, outside the engine's editor: the profile id is the
// device's unique identifier (also kept in the stored AppMetrica record), the configuration is
// fixed but for the app's API key, and the user profile carries the device memory as "deviceRAM".
//
// The SDK may announce its activation on its own thread; the notice is handed to the main thread
// before it is handled.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Repository/AppMetrica/AppMetricaRepository.h"
#include "Shared/Service/AppMetrica/IAppMetricaService.h"

namespace Shared::Service::AppMetrica {

class AppMetricaService final : public IAppMetricaService,
                                public Core::Handler::Routine::Initializable::IInitializable {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.AppMetrica.AppMetricaService";
  // Seconds in the background after which the next start is a new session.
  static constexpr int DefaultSessionTimeOut = 300;

  void Inject(Core::IoC::Resolver& resolver);

  const std::string& ProfileId() const override { return _profileId; }
  bool IsInitialized() const override { return _isInitialized; }
  // Activates on the first call and returns the same completed operation on every later one; in
  // the editor nothing is started and each call gets a new completed operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

  // Diagnostics (nothing calls it): asks AppMetrica for its device ids, outside the editor.
  static void _DebugAppMetrica();

 private:
  // The SDK's activation notice, on the main thread. Nothing waits for the SDK to have started.
  static void OnActivated() {}
  static Sdk::AppMetrica::AppMetricaConfig BuildConfig(std::string apiKey, const std::string& profileId);
  void SaveProfileId();

  Repository::AppMetrica::AppMetricaRepository* _appMetricaRepository = nullptr;
  Entity::Config::IConfig* _config = nullptr;
  std::string _profileId;
  bool _isInitialized = false;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
  Engine::Event<const Sdk::AppMetrica::AppMetricaConfig&>::Subscription _onActivation;
};

}  // namespace Shared::Service::AppMetrica
