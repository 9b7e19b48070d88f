// Turns errors and exceptions written to the engine's log on the main thread into "game_error"
// events, each text at most once per half second (errors and exceptions limited apart), so that
// an error repeated every frame does not flood the analytics services. The stack trace is never
// sent. A "game_error" may be tracked while another event is being sent (a sender that logs an
// error): tracking is re-entrant, and the limiter ends a loop of the same text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Log.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Service/ErrorTracking/IErrorTrackingService.h"
#include "Shared/Service/Tracking/ITrackingService.h"
#include "Shared/Tracking/ErrorTracking/Validator.h"

namespace Shared::Service::ErrorTracking {

class ErrorTrackingService final : public IErrorTrackingService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ErrorTracking.ErrorTrackingService";
  static constexpr std::string_view Tag = "ErrorTrackingService";

  ErrorTrackingService() = default;
  ErrorTrackingService(const ErrorTrackingService&) = delete;
  ErrorTrackingService& operator=(const ErrorTrackingService&) = delete;

  void Inject(Core::IoC::Resolver& resolver) { _trackingService = resolver.TryResolve<Tracking::ITrackingService>(); }

  bool IsInitialized() const override { return _isInitialized; }
  // The first call starts listening to the log; every call returns a new completed operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;

 private:
  void HandleLog(const std::string& logString, const std::string& stackTrace, Engine::LogType type);

  Tracking::ITrackingService* _trackingService = nullptr;
  ::Shared::Tracking::ErrorTracking::Validator _errorValidator;
  ::Shared::Tracking::ErrorTracking::Validator _exceptionValidator;
  bool _isInitialized = false;
  Engine::Event<const std::string&, const std::string&, Engine::LogType>::Subscription _logSubscription;
};

}  // namespace Shared::Service::ErrorTracking
