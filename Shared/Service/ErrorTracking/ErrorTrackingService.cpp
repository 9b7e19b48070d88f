/*
 * Listens to the engine's log and passes errors and exceptions on to the tracking service.
 * Initialize subscribes once; from then on HandleLog receives each message, picks by log type and
 * asks that type's validator before tracking.
 */
#include "Shared/Service/ErrorTracking/ErrorTrackingService.h"

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Tracking/TrackingEvent/GameErrorParams.h"

namespace Shared::Service::ErrorTracking {

std::shared_ptr<Core::Async::IAsyncOperation<>> ErrorTrackingService::Initialize() {
  if (!_isInitialized) {
    // Kept as a member because the callback captures this and must not outlive the service.
    _logSubscription = Engine::Log::MainThreadMessageReceived().Scoped(
        [this](const std::string& logString, const std::string& stackTrace, Engine::LogType type) {
          HandleLog(logString, stackTrace, type);
        });
    _isInitialized = true;
  }
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  operation->Success();
  return operation;
}

void ErrorTrackingService::HandleLog(const std::string& logString, const std::string& /*stackTrace*/,
                                     Engine::LogType type) {
  using Tracking::LogSeverity;
  using Tracking::TrackingEvent::GameErrorParams;
  // Without a tracking service the message is dropped before either validator sees it.
  if (!_trackingService) return;
  switch (type) {
    case Engine::LogType::Exception:
      if (_exceptionValidator.Validate(logString))
        _trackingService->Track(GameErrorParams(logString, LogSeverity::Exception()));
      break;
    case Engine::LogType::Error:
      if (_errorValidator.Validate(logString))
        _trackingService->Track(GameErrorParams(logString, LogSeverity::Error()));
      break;
    // Messages of any other log type are ignored.
    default:
      break;
  }
}

}  // namespace Shared::Service::ErrorTracking
