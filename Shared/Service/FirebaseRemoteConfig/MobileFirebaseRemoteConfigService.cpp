/*
 * Drives the SDK through fetch, activation and A/B reporting, with an operation object telling the
 * caller how each fetch ended. Initialize starts a routine that waits for Firebase, subscribes to
 * live updates and then goes through the same Fetch that callers use. A fetch passes from
 * FetchAsync to OnFetched and on to ActivateAsync, while a live update enters at OnConfigUpdated
 * and needs only the activation. Both paths end in ProcessAbTestDetector, which does nothing until
 * ProcessAbTestingDetector has opened its gate.
 */
#include "Shared/Service/FirebaseRemoteConfig/MobileFirebaseRemoteConfigService.h"

#include <chrono>
#include <exception>
#include <string>

#include "Platform/Engine/MainThread.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/FirebaseRemoteConfig/Handler/AbTestHandler.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"

namespace Shared::Service::FirebaseRemoteConfig {

namespace {

using Firebase::FirebaseFlag;
using Schedule::SharedRoutineServiceExtensions;
using Sdk::Firebase::RemoteConfig;
using Sdk::Firebase::Task;

// Returns a view into the caller's text, so that text must outlive it. For " {} \n" the first
// non-blank is at 1 and the last at 2, giving length 2 - 1 + 1 = 2; text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// SDK callbacks hold only a weak_ptr to _self, so once the service is destroyed their lock() fails
// and they don't touch it.
MobileFirebaseRemoteConfigService::MobileFirebaseRemoteConfigService()
    : _remoteConfigChangeHandler(std::make_unique<Handler::AbTestHandler>()),
      _self(std::make_shared<MobileFirebaseRemoteConfigService*>(this)) {}

MobileFirebaseRemoteConfigService::~MobileFirebaseRemoteConfigService() {
  // The routine works on this object's members, so it must not resume after they are gone.
  if (_routine.IsRunning()) SharedRoutineServiceExtensions::StopSharedRoutine(_routine);
}

// False before Initialize, while the start-up fetch is pending and after it has failed.
bool MobileFirebaseRemoteConfigService::IsInitialized() const {
  return _initOperation && _initOperation->IsComplete() && _initOperation->IsSuccess();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> MobileFirebaseRemoteConfigService::Initialize() {
  if (_initOperation) return _initOperation;
  // Set before the routine starts, since the routine completes this operation and may begin
  // running at once.
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _routine = SharedRoutineServiceExtensions::StartSharedRoutine(CRInitialize());
  return _initOperation;
}

Engine::Routine MobileFirebaseRemoteConfigService::CRInitialize() {
  // A device where Firebase never comes on waits here for good; the repositories serve their
  // built-in defaults meanwhile.
  while (!FirebaseFlag::IsEnabled()) co_await Engine::NextFrame{};
  // Subscribed ahead of the first fetch, so an update that arrives during it is heard. The member
  // keeps the scoped subscription alive.
  _onConfigUpdate = RemoteConfig::DefaultInstance().OnConfigUpdateListener().Scoped(
      [self = std::weak_ptr(_self)](const Sdk::Firebase::ConfigUpdateEventArgs& args) {
        // args is captured by copy because the reference may be dead by the time a posted call
        // runs.
        Engine::MainThread::RunOrPost([self, args] {
          if (auto alive = self.lock()) (*alive)->OnConfigUpdated(args);
        });
      });
  // Joins a fetch that a caller already has in flight instead of starting a second one.
  std::shared_ptr<Core::Async::IAsyncOperation<>> fetch = Fetch();
  while (!fetch->IsComplete()) co_await Engine::NextFrame{};
  if (fetch->IsSuccess())
    _initOperation->Success();
  else
    _initOperation->Fail(fetch->FailReason().value_or(""));
}

std::shared_ptr<Core::Async::IAsyncOperation<>> MobileFirebaseRemoteConfigService::Fetch() {
  // Only a pending operation is shared. After a success or a failure the next call starts a new
  // fetch, which is how a caller retries.
  if (_asyncOperation && !_asyncOperation->IsComplete()) return _asyncOperation;
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _asyncOperation = operation;
  // Cache expiration 0: the values always come from the server, never from the SDK's cache.
  RemoteConfig::DefaultInstance()
      .FetchAsync(std::chrono::seconds(0))
      ->ContinueWithOnMainThread([self = std::weak_ptr(_self), operation](const Task<void>&) {
        if (auto alive = self.lock()) (*alive)->OnFetched(operation);
      });
  return operation;
}

// Judges the fetch by the SDK's recorded status, not by the finished task. A failure at this stage
// ends the operation without activating anything.
void MobileFirebaseRemoteConfigService::OnFetched(
    const std::shared_ptr<Core::Async::SharedAsyncOperation<>>& operation) {
  Sdk::Firebase::LastFetchStatus status;
  try {
    status = RemoteConfig::DefaultInstance().Info().LastFetchStatus;
  } catch (const std::exception&) {
    operation->Fail("Get ConfigInfo Error");
    return;
  }
  if (status != Sdk::Firebase::LastFetchStatus::Success) {
    operation->Fail("info.LastFetchStatus=" + Engine::Enum<Sdk::Firebase::LastFetchStatus>::Name(status));
    return;
  }
  RemoteConfig::DefaultInstance().ActivateAsync()->ContinueWithOnMainThread(
      [self = std::weak_ptr(_self), operation](const Task<bool>& activation) {
        // A false result only means nothing new was waiting: the fetched values are active.
        if (activation.IsFaulted()) {
          operation->Fail("ActivateAsync faulted");
          return;
        }
        // Completed before the detector runs, and without needing the service, so a waiting caller
        // gets its answer even if the service is gone.
        operation->Success();
        if (auto alive = self.lock()) (*alive)->ProcessAbTestDetector();
      });
}

void MobileFirebaseRemoteConfigService::OnConfigUpdated(const Sdk::Firebase::ConfigUpdateEventArgs& args) {
  if (args.Error != Sdk::Firebase::RemoteConfigError::None) return;
  // Activation comes first so that a repository callback reading its value finds the new one. The
  // keys are copied because args ends with this call, and they are announced even when the service
  // no longer exists.
  RemoteConfig::DefaultInstance().ActivateAsync()->ContinueWithOnMainThread(
      [self = std::weak_ptr(_self), keys = args.UpdatedKeys](const Task<bool>&) {
        if (auto alive = self.lock()) (*alive)->ProcessAbTestDetector();
        for (const std::string& key : keys) FirebaseRemoteConfigRegistry::OnValueChanged(key);
      });
}

void MobileFirebaseRemoteConfigService::ProcessAbTestingDetector() {
  _allowProcessAbTestingProcessing = true;
  ProcessAbTestDetector();
}

void MobileFirebaseRemoteConfigService::ProcessAbTestDetector() {
  // Activations before the game's permission report nothing; the permission call itself then
  // covers the values active by that time.
  if (!_allowProcessAbTestingProcessing || !FirebaseFlag::IsEnabled()) return;
  RemoteConfigValues values;
  for (const auto& [key, value] : RemoteConfig::DefaultInstance().AllValues()) {
    std::string_view text = Trimmed(value.StringValue);
    // A cheap test of the outer shape, not a parse: {a} passes here although it is not valid JSON,
    // and checking that is left to the handler.
    if (text.starts_with('{') && text.ends_with('}')) values.Set(key, std::string(text));
  }
  _remoteConfigChangeHandler->Handle(values);
}

}  // namespace Shared::Service::FirebaseRemoteConfig
