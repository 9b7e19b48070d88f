/*
 * Brings the AppsFlyer SDK up in two stages: Start configures and initializes it at once, while
 * startSDK waits in a routine that checks the consent flag each frame. Conversion data comes back
 * through the listener, moves to the main thread and is passed on to AppMetrica. Inject has to run
 * before Start, which reads the dev key from the config.
 */
#include "Shared/Service/SharedAppsFlyer/AppsFlyerObjectScript.h"

#include <exception>
#include <stdexcept>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Shared/Service/Ump/UmpFlag.h"
#include "Shared/SharedSymbols.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::SharedAppsFlyer {

using Sdk::AppsFlyer::AppsFlyer;
using Sdk::AppsFlyer::AppsFlyerRequestEventArgs;

void AppsFlyerObjectScript::Inject(Core::IoC::Resolver& resolver) {
  // The config is optional; Start checks the pointer before it reads the key.
  _config = resolver.TryResolve<Entity::Config::IConfig>();
}

void AppsFlyerObjectScript::Start() {
  // The SDK's answers to its requests are of no use here.
  _requestResponse = AppsFlyer::OnRequestResponse().Scoped([](const AppsFlyerRequestEventArgs&) {});
  _inAppResponse = AppsFlyer::OnInAppResponse().Scoped([](const AppsFlyerRequestEventArgs&) {});
  AppsFlyer::setIsDebug(SharedSymbols::IsDevelopment);
  // The deleter does nothing, so this pointer and its copies satisfy the SDK's interface without
  // owning the object, which is not deleted when the last of them goes.
  _listener = std::shared_ptr<Sdk::AppsFlyer::IAppsFlyerConversionData>(this, [](auto*) {});
  const std::string devKey = _config ? _config->AppsFlyerDevKey().value_or("") : "";
  AppsFlyer::initSDK(devKey, "", _listener);
  AppsFlyer::setCustomerUserId(Engine::Device::deviceUniqueIdentifier());
  // The SDK reads the IAB TCF consent strings the consent form stored.
  AppsFlyer::enableTCFDataCollection(true);
  // If consent is already settled, the routine reaches startSDK without waiting for a frame, so
  // every setting has to be made above this line.
  StartRoutine(CRStartWhenConsentEnds());
}

void AppsFlyerObjectScript::OnDestroy() { _listener.reset(); }

Engine::Routine AppsFlyerObjectScript::CRStartWhenConsentEnds() {
  while (!Ump::UmpFlag::IsUmpReady()) co_await Engine::NextFrame{};
  AppsFlyer::startSDK();
}

void AppsFlyerObjectScript::onConversionDataSuccess(const std::string& conversionData) {
  // The text is captured by value and the task does not use this object, so a posted report does
  // not depend on the object still being there.
  Engine::MainThread::RunOrPost([conversionData] { ReportConversionData(conversionData); });
}

void AppsFlyerObjectScript::ReportConversionData(const std::string& conversionData) {
  SHARED_LOG_JSON_TAGGED(Utilities::SharedLogTag::AppsFlyerNAppMetrica, "onConversionDataSuccess", "conversionData",
                         conversionData);
  try {
    Sdk::AppMetrica::AppMetrica::ReportExternalAttribution(
        Sdk::AppMetrica::ExternalAttribution::AppsFlyer(conversionData));
  } catch (const std::exception& e) {
    // A failed report is logged and goes no further, so it cannot disturb the main thread's other
    // work.
    Engine::Log::Error(std::string("AppsFlyerObjectScript->onConversionDataSuccess: the conversion data did not "
                                   "reach AppMetrica: ") +
                       e.what());
  }
}

#if defined(GULPORA_VERBOSE_LOG) && GULPORA_VERBOSE_LOG
// Exists only in verbose-log builds, so a call to it needs the same condition. An absent id and an
// empty one are both refused.
void AppsFlyerObjectScript::_ThrowIfAppStoreIdIsNullOrEmpty(const std::optional<std::string>& appStoreId) {
  if (!appStoreId || appStoreId->empty())
    throw std::invalid_argument("AppsFlyerObjectScript appStoreId: string.IsNullOrEmpty(appStoreId)");
}
#endif

}  // namespace Shared::Service::SharedAppsFlyer
