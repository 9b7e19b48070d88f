/*
 * Brings Firebase up in stages. Initialize asks for the dependency check; OnDependenciesChecked
 * then either fails the operation or sets up crash reporting and analytics, and asks for the
 * instance id that OnAnalyticsInstanceId stores. Both answers reach the service through a weak
 * hold on _self. The id comes in its own time: the start-up operation succeeds without waiting for
 * it.
 */
#include "Shared/Service/Firebase/MobileFirebaseService.h"

#include <exception>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Sdk/Firebase/Analytics.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/Firebase/MobileFirebaseInstallationIdPostInitHandler.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Firebase {

using Sdk::Firebase::DependencyStatus;
using Sdk::Firebase::Task;

// The installation-id handler is the default; SetPostInitHandler can replace it, or remove it with
// null, until the dependency check has answered.
MobileFirebaseService::MobileFirebaseService()
    : _postInitHandler(std::make_shared<MobileFirebaseInstallationIdPostInitHandler>()),
      _self(std::make_shared<MobileFirebaseService*>(this)) {}

void MobileFirebaseService::Inject(Core::IoC::Resolver& resolver) {
  _firebaseRepository = resolver.Resolve<Repository::Firebase::FirebaseRepository>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> MobileFirebaseService::Initialize() {
  if (_asyncOperation) return _asyncOperation;
  // Stored before the check starts, since the continuation settles this operation and a second
  // Initialize must find it instead of starting another check.
  _asyncOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  Sdk::Firebase::FirebaseApp::CheckAndFixDependenciesAsync()->ContinueWithOnMainThread(
      [self = std::weak_ptr(_self)](const Task<DependencyStatus>& task) {
        if (auto alive = self.lock()) (*alive)->OnDependenciesChecked(task);
      });
  return _asyncOperation;
}

void MobileFirebaseService::OnDependenciesChecked(const Task<DependencyStatus>& task) {
  // Set ahead of the failure exits, so code that needs a usable Firebase must ask FirebaseFlag
  // instead.
  _isInitialized = true;
  // The check is not meant to fault; one that does has no status to report, and Firebase stays off.
  if (!task.IsCompletedSuccessfully()) {
    _asyncOperation->Fail("task.Exception=" + task.Exception());
    return;
  }
  const DependencyStatus status = task.Result();
  if (status != DependencyStatus::Available) {
    _asyncOperation->Fail("task.Result=" + Engine::Enum<DependencyStatus>::Name(status));
    return;
  }
  Sdk::Firebase::Crashlytics::SetReportUncaughtExceptionsAsFatal(true);
  _app = &Sdk::Firebase::FirebaseApp::DefaultInstance();
  // Switched on only once the default app has been obtained, as other code may use Firebase as
  // soon as it reads true.
  FirebaseFlag::SetIsEnabled(true);
  Sdk::Firebase::FirebaseAnalytics::SetUserId(Engine::Device::deviceUniqueIdentifier());
  Sdk::Firebase::FirebaseAnalytics::SetUserProperty("deviceRAM", std::to_string(Engine::Device::systemMemorySize()));
  RetrieveAnalyticsInstanceId();
  _asyncOperation->Success();
  // Runs last, so an exception from the handler comes after the operation has been settled.
  if (_postInitHandler) _postInitHandler->Handle(*_app);
}

void MobileFirebaseService::RetrieveAnalyticsInstanceId() {
  // An exception leaving this method would end OnDependenciesChecked before Success, and the
  // operation would stay pending over an id that start-up can do without.
  try {
    Sdk::Firebase::FirebaseAnalytics::GetAnalyticsInstanceIdAsync()->ContinueWithOnMainThread(
        [self = std::weak_ptr(_self)](const Task<std::string>& task) {
          if (auto alive = self.lock()) (*alive)->OnAnalyticsInstanceId(task);
        });
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string(Tag) + "->RetrieveAnalyticsInstanceId: " + e.what());
  }
}

void MobileFirebaseService::OnAnalyticsInstanceId(const Task<std::string>& task) {
  if (!task.IsCompletedSuccessfully()) {
    Engine::Log::Warning(std::string(Tag) + "->RetrieveAnalyticsInstanceId: the request failed: " + task.Exception());
    return;
  }
  _analyticsInstanceId = task.Result();
  SHARED_LOG_JSON_TAGGED(Tag, "analytics instance id", "id", _analyticsInstanceId);
  // Without a repository the id is still held in memory for AnalyticsInstanceId.
  if (!_firebaseRepository) return;
  // A missing record reads as a new one, so the id is always kept.
  Entity::Firebase::FirebaseEntity entity = _firebaseRepository->Get().value_or(Entity::Firebase::FirebaseEntity{});
  // Changes one field of the record just read, so its other fields are saved back as they were.
  entity.AnalyticsInstanceId = _analyticsInstanceId;
  _firebaseRepository->Save(entity);
}

}  // namespace Shared::Service::Firebase
