#include "Platform/Sdk/Play/AppUpdate.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Sdk/Play/AppUpdateStandIn.h"

namespace Sdk::Play {

double AppUpdateRequest::Elapsed() const { return Engine::Time::realtimeSinceStartupAsDouble() - _course.startTime; }

bool AppUpdateRequest::Finished() const { return Elapsed() >= _course.seconds; }

// 200 bytes over 4 seconds, polled after 1 second, give a share of 0.25 and so 50 bytes. Once the
// time is up the total is reported, even when the final status is Failed.
std::int64_t AppUpdateRequest::BytesDownloaded() const {
  if (Finished() || _course.seconds <= 0.0) return _course.totalBytes;
  const double share = std::clamp(Elapsed() / _course.seconds, 0.0, 1.0);
  return Engine::Mathf::ToInt64Saturated(std::floor(share * static_cast<double>(_course.totalBytes)));
}

AppUpdateManager::AppUpdateManager() { AppUpdateStandIn::Current()._calls.Record("AppUpdateManager"); }

std::shared_ptr<AppUpdateOperation<AppUpdateInfo>> AppUpdateManager::GetAppUpdateInfo() {
  AppUpdateStandIn& sdk = AppUpdateStandIn::Current();
  sdk._calls.Record("GetAppUpdateInfo");
  auto operation = std::make_shared<AppUpdateOperation<AppUpdateInfo>>();
  const AppUpdateScript& script = sdk._script;
  // Info and error are copied at the call, so later script changes do not reach this answer.
  sdk._delayed.After(script.infoDelayFrames, [operation, info = script.info, error = script.infoError] {
    if (error)
      operation->Complete(*error);
    else
      operation->Complete(AppUpdateErrorCode::NoError, info);
  });
  return operation;
}

std::shared_ptr<AppUpdateRequest> AppUpdateManager::StartUpdate(const AppUpdateInfo& info,
                                                                const AppUpdateOptions& options) {
  AppUpdateStandIn& sdk = AppUpdateStandIn::Current();
  sdk._calls.Record("StartUpdate", Engine::Enum<AppUpdateType>::Name(options.AppUpdateType),
                    options.AllowAssetPackDeletion);
  const AppUpdateDownload& download = sdk._script.download;
  AppUpdateRequest::Course course{.startTime = Engine::Time::realtimeSinceStartupAsDouble(),
                                  .seconds = download.seconds,
                                  .totalBytes = std::max<std::int64_t>(download.totalBytes, 0),
                                  .finalStatus = download.finalStatus,
                                  .finishes = download.finishes,
                                  .error = download.error};
  // An update already in progress counts as offered, so it can be started again to resume it.
  const bool offered = info.UpdateAvailability == UpdateAvailability::UpdateAvailable ||
                       info.UpdateAvailability == UpdateAvailability::DeveloperTriggeredUpdateInProgress;
  if (!offered) {
    // Zero seconds ends the course at the first poll; `finishes` is forced because a script that
    // sets it to false would keep IsDone false forever.
    course.seconds = 0.0;
    course.totalBytes = 0;
    course.finalStatus = AppUpdateStatus::Failed;
    course.finishes = true;
    course.error = AppUpdateErrorCode::ErrorUpdateUnavailable;
  }
  return std::make_shared<AppUpdateRequest>(course);
}

std::shared_ptr<AppUpdateOperation<VoidResult>> AppUpdateManager::CompleteUpdate() {
  AppUpdateStandIn& sdk = AppUpdateStandIn::Current();
  sdk._calls.Record("CompleteUpdate");
  auto operation = std::make_shared<AppUpdateOperation<VoidResult>>();
  // A scripted NoError still counts as a value here and completes the operation successfully.
  if (const std::optional<AppUpdateErrorCode> error = sdk._script.completeError)
    sdk._delayed.After(sdk._script.completeDelayFrames, [operation, code = *error] { operation->Complete(code); });
  return operation;
}

}  // namespace Sdk::Play
