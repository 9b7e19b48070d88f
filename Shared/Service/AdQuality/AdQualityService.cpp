/*
 * Starts the ad-quality SDK and turns its two callbacks into the result of one shared operation.
 * Initialize registers this object as the callback, so it must outlive the SDK's answer. The
 * callbacks complete the operation that Initialize created and must not run before it.
 */
#include "Shared/Service/AdQuality/AdQualityService.h"

#include "Platform/Engine/Device.h"
#include "Platform/Engine/TypeName.h"
#include "Shared/SharedSymbols.h"

namespace Shared::Service::AdQuality {

using Sdk::AdQuality::AdQualityLogLevel;

AdQualityLogLevel AdQualityService::LogLevelFor(bool development) {
  return development ? AdQualityLogLevel::VERBOSE : AdQualityLogLevel::DEBUG;
}

std::shared_ptr<Core::Async::IAsyncOperation<>> AdQualityService::Initialize() {
  // Returns the operation whether it is pending, succeeded or failed, so repeated calls never
  // reach the SDK twice.
  if (_initOperation) return _initOperation;
  // Created before the SDK call because both callbacks dereference it, even if the answer arrives
  // during that call.
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  Sdk::AdQuality::AdQualityConfig configuration;
  configuration.UserId = Engine::Device::deviceUniqueIdentifier();
  // The SDK answers on the main thread while the container, which owns this service, still stands.
  configuration.AdQualityInitCallback = this;
  configuration.TestMode = SharedSymbols::IsDevelopment;
  configuration.LogLevel = LogLevelFor(SharedSymbols::IsDevelopment);
  // A null config and an absent key both become an empty string.
  Sdk::AdQuality::AdQuality::Initialize(_config ? _config->IronSourceAppKey().value_or("") : std::string(),
                                        configuration);
  return _initOperation;
}

void AdQualityService::adQualitySdkInitSuccess() {
  _initOperation->Success();
  _isInitialized = true;
}

void AdQualityService::adQualitySdkInitFailed(Sdk::AdQuality::AdQualityInitError error,
                                              const std::string& errorMessage) {
  _initOperation->Fail(Engine::Enum<Sdk::AdQuality::AdQualityInitError>::Name(error) + " - " + errorMessage);
  _isInitialized = false;
}

}  // namespace Shared::Service::AdQuality
