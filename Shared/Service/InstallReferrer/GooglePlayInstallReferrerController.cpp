/*
 * Drives one asynchronous exchange with the Java referrer service and turns its outcome into a
 * shared start-up operation. Initialize publishes any stored details, subscribes to the callback's
 * events and connects; the setup answer then leads through ReadDetails and ParseReferrer to
 * success or failure. The stored and the fresh path fill the same two public fields, so
 * TrackReferrer can report stored details before an answer arrives or after a failed one. Setup
 * has to come before Initialize for the stored details to be read.
 */
#include "Shared/Service/InstallReferrer/GooglePlayInstallReferrerController.h"

#include <exception>
#include <string>

#include "Platform/Engine/Application.h"
#include "Shared/Service/InstallReferrer/InstallReferrerResponse.h"
#include "Shared/Service/Tracking/TrackingEvent/InstallReferrerParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::InstallReferrer {

GooglePlayInstallReferrerController& GooglePlayInstallReferrerController::Setup(ReferrerDetailsRepository* repository) {
  _referrerDetailsRepository = repository;
  return *this;
}

std::shared_ptr<Core::Async::IAsyncOperation<>> GooglePlayInstallReferrerController::Initialize() {
  // The first operation is kept whatever its outcome, so a later call returns a failed one too and
  // does not connect again.
  if (_initAsyncOperation) return _initAsyncOperation;
  if (Engine::Application::isEditor()) {
    _initAsyncOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
    _initAsyncOperation->Success();
    return _initAsyncOperation;
  }
  if (_referrerDetailsRepository) {
    ReferrerDetails = _referrerDetailsRepository->Get();
    ParseReferrer();
  }
  // Made before connecting: the service may answer inside the call.
  _initAsyncOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _callback = std::make_shared<InstallReferrerCallback>();
  // The subscriptions are held in members, so they end with the controller and the captured `this`
  // is not used after that.
  _onSetupFinished = _callback->OnInstallReferrerSetupFinishedEvent().Scoped(
      [this](int responseCode) { OnInstallReferrerSetupFinishedEvent(responseCode); });
  _onServiceDisconnected = _callback->OnInstallReferrerServiceDisconnectedEvent().Scoped(
      [this] { OnInstallReferrerServiceDisconnectedEvent(); });
  try {
    Sdk::Android::Bridge& bridge = Sdk::Android::Bridge::Current();
    bridge.SetInstallReferrerCallback(_callback);
    bridge.ConnectInstallReferrer();
  } catch (const std::exception& e) {
    // A bridge that throws fails the operation, so callers learn of it there and not through an
    // exception.
    _initAsyncOperation->Fail(std::string(TAG) + ": " + e.what());
  }
  return _initAsyncOperation;
}

bool GooglePlayInstallReferrerController::IsInitialized() const {
  return _initAsyncOperation && _initAsyncOperation->IsSuccess();
}

void GooglePlayInstallReferrerController::OnInstallReferrerSetupFinishedEvent(int responseCode) {
  // Details loaded from the repository stay in place when the service refuses.
  if (responseCode != InstallReferrerResponse::OK) {
    _initAsyncOperation->Fail("code=" + std::to_string(responseCode));
    return;
  }
  // A Java call or details that do not read would otherwise leave the operation pending for good.
  try {
    ReadDetails();
  } catch (const std::exception& e) {
    _initAsyncOperation->Fail(std::string(TAG) + ": " + e.what());
    return;
  }
  _initAsyncOperation->Success();
}

void GooglePlayInstallReferrerController::ReadDetails() {
  Sdk::Android::Bridge& bridge = Sdk::Android::Bridge::Current();
  const std::string json = bridge.GetInstallReferrer();
  Utils::SharedLogger::LogProduction(
      "GooglePlayInstallReferrerController->_OnInstallReferrerSetupFinishedEvent: " + json, {});
  // Closed before the text is parsed, so malformed JSON does not leave the connection open.
  bridge.CloseInstallReferrer();
  ::Shared::Service::InstallReferrer::ReferrerDetails details;
  // Filled into a local first: if this throws, the earlier details are still held and the stored
  // ones are not overwritten.
  Engine::Json::Populate(json, details);
  ReferrerDetails = std::move(details);
  ParseReferrer();
  if (_referrerDetailsRepository) _referrerDetailsRepository->Save(*ReferrerDetails);
}

// Absent or empty text leaves InstallReferrer as it was.
void GooglePlayInstallReferrerController::ParseReferrer() {
  if (ReferrerDetails && ReferrerDetails->InstallReferrer && !ReferrerDetails->InstallReferrer->empty())
    InstallReferrer =
        ::Shared::Service::InstallReferrer::InstallReferrer::NewInstance(*ReferrerDetails->InstallReferrer);
}

void GooglePlayInstallReferrerController::TrackReferrer() {
  if (Engine::Application::isEditor() || !ReferrerDetails) return;
  Tracking::TrackingEvent::InstallReferrerParams e;
  e.GooglePlayInstantParam = ReferrerDetails->GooglePlayInstantParam;
  e.InstallReferrer = ReferrerDetails->InstallReferrer;
  e.InstallBeginTimestampSeconds = ReferrerDetails->InstallBeginTimestampSeconds;
  e.InstallBeginTimestampServerSeconds = ReferrerDetails->InstallBeginTimestampServerSeconds;
  e.InstallVersion = ReferrerDetails->InstallVersion;
  e.ReferrerClickTimestampSeconds = ReferrerDetails->ReferrerClickTimestampSeconds;
  e.ReferrerClickTimestampServerSeconds = ReferrerDetails->ReferrerClickTimestampServerSeconds;
  Tracking::TrackingUtility::Track(e);
}

}  // namespace Shared::Service::InstallReferrer
