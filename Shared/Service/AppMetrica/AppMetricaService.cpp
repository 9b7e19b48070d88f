/*
 * Starts AppMetrica and ties its data to one profile id. Inject has to run before Initialize,
 * which reads both injected objects, though either may be absent. Initialize then takes the device
 * id, stores it, activates the SDK with it and reports the user profile, all within the one call.
 * The completed operation it keeps is also the mark that activation has been done.
 */
#include "Shared/Service/AppMetrica/AppMetricaService.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/MainThread.h"
#include "Shared/SharedSymbols.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::AppMetrica {

namespace Metrica = ::Sdk::AppMetrica;

void AppMetricaService::Inject(Core::IoC::Resolver& resolver) {
  _appMetricaRepository = resolver.TryResolve<Repository::AppMetrica::AppMetricaRepository>();
  _config = resolver.TryResolve<Entity::Config::IConfig>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> AppMetricaService::Initialize() {
  // Set only at the end of a full start, so a call in the editor leaves it null and
  // IsInitialized() false.
  if (_initOperation) return _initOperation;
  if (Engine::Application::isEditor()) {
    auto done = std::make_shared<Core::Async::SharedAsyncOperation<>>();
    done->Success();
    return done;
  }
  // Read first, because the stored record, the configuration and the user profile below all use
  // it.
  _profileId = Engine::Device::deviceUniqueIdentifier();
  SaveProfileId();

  const Metrica::AppMetricaConfig config = BuildConfig(_config ? _config->AppmetricaId().value_or("") : "", _profileId);
  // Subscribed before Activate, or an early notice could be missed. The handler captures nothing
  // of the service, so it touches none of its state from the SDK's thread.
  _onActivation = Metrica::AppMetrica::OnActivation().Scoped(
      [](const Metrica::AppMetricaConfig&) { Engine::MainThread::RunOrPost(&AppMetricaService::OnActivated); });
  Metrica::AppMetrica::Activate(config);

  Metrica::UserProfile profile;
  profile.Apply(Metrica::Attribute::CustomNumber("deviceRAM").WithValue(Engine::Device::systemMemorySize()));
  // The id is set before the report, so that the attributes land on this profile.
  Metrica::AppMetrica::SetUserProfileID(_profileId);
  Metrica::AppMetrica::ReportUserProfile(profile);
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::AppMetrica, "activated", "profileId", _profileId);

  _isInitialized = true;
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _initOperation->Success();
  return _initOperation;
}

void AppMetricaService::SaveProfileId() {
  if (!_appMetricaRepository) return;
  // A missing record reads as a new one, so the id is always kept.
  Entity::AppMetrica::AppMetricaEntity entity =
      _appMetricaRepository->Get().value_or(Entity::AppMetrica::AppMetricaEntity{});
  // Only the id is replaced; the record's other fields are saved back as they were read.
  entity.UserProfileID = _profileId;
  _appMetricaRepository->Save(entity);
}

Metrica::AppMetricaConfig AppMetricaService::BuildConfig(std::string apiKey, const std::string& profileId) {
  Metrica::AppMetricaConfig config(std::move(apiKey));
  config.SessionTimeout = DefaultSessionTimeOut;
  config.Logs = SharedSymbols::IsDevelopment;
  // With this on, the SDK would report in-app purchases by itself, next to any revenue record the
  // app sends.
  config.RevenueAutoTrackingEnabled = false;
  config.SessionsAutoTrackingEnabled = true;
  // A buffer of one report means events go out without waiting for a batch; up to 10000 unsent
  // ones are kept in the database.
  config.MaxReportsCount = 1;
  config.MaxReportsInDatabaseCount = 10000;
  config.UserProfileID = profileId;
  return config;
}

void AppMetricaService::_DebugAppMetrica() {
  if (Engine::Application::isEditor()) return;
  Metrica::AppMetrica::RequestStartupParams([](const ::Sdk::TextMap&, const std::optional<std::string>&) {},
                                            {"appmetrica_device_id", "appmetrica_uuid", "appmetrica_device_id_hash"});
}

}  // namespace Shared::Service::AppMetrica
