// The store's in-app update service as its callers see it: a manager that asks whether a newer
// version is offered, starts an immediate or a flexible update of it, and installs a flexible
// update once downloaded. What the store answers is scripted in AppUpdateStandIn.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Sdk::Play {

enum class UpdateAvailability {
  Unknown = 0,
  UpdateNotAvailable = 1,
  UpdateAvailable = 2,
  DeveloperTriggeredUpdateInProgress = 3
};

enum class AppUpdateStatus {
  Unknown = 0,
  Pending = 1,
  Downloading = 2,
  Downloaded = 3,
  Installing = 4,
  Installed = 5,
  Failed = 6,
  Canceled = 7
};

enum class AppUpdateType { Flexible = 0, Immediate = 1 };

enum class AppUpdateErrorCode {
  NoError = 0,
  ErrorUnknown,
  ErrorApiNotAvailable,
  ErrorInvalidRequest,
  ErrorUpdateUnavailable,
  ErrorUpdateNotAllowed,
  ErrorDownloadNotPresent,
  ErrorUpdateInProgress,
  ErrorInternalError,
  ErrorUserCanceled,
  ErrorUpdateFailed,
  ErrorPlayStoreNotFound
};

// What the store knows of the app's update: whether one is offered, and the state of a download or
// install already begun (in this run or an earlier one).
struct AppUpdateInfo {
  ::Sdk::Play::UpdateAvailability UpdateAvailability = ::Sdk::Play::UpdateAvailability::UpdateNotAvailable;
  ::Sdk::Play::AppUpdateStatus AppUpdateStatus = ::Sdk::Play::AppUpdateStatus::Unknown;
  std::int64_t BytesDownloaded = 0;
  std::int64_t TotalBytesToDownload = 0;
  int UpdatePriority = 0;
  int AvailableVersionCode = 0;
  // None when the store has not seen the update yet.
  std::optional<int> ClientVersionStalenessDays;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("updateAvailability", &AppUpdateInfo::UpdateAvailability),
                      Json::Field("appUpdateStatus", &AppUpdateInfo::AppUpdateStatus),
                      Json::Field("bytesDownloaded", &AppUpdateInfo::BytesDownloaded),
                      Json::Field("totalBytesToDownload", &AppUpdateInfo::TotalBytesToDownload),
                      Json::Field("updatePriority", &AppUpdateInfo::UpdatePriority),
                      Json::Field("availableVersionCode", &AppUpdateInfo::AvailableVersionCode),
                      Json::Field("clientVersionStalenessDays", &AppUpdateInfo::ClientVersionStalenessDays)};
  }
};

struct AppUpdateOptions {
  ::Sdk::Play::AppUpdateType AppUpdateType = ::Sdk::Play::AppUpdateType::Flexible;
  bool AllowAssetPackDeletion = false;

  // The store's own blocking flow.
  static AppUpdateOptions ImmediateAppUpdateOptions(bool allowAssetPackDeletion = false) {
    return {::Sdk::Play::AppUpdateType::Immediate, allowAssetPackDeletion};
  }
  // A download in the background; the app asks for the install.
  static AppUpdateOptions FlexibleAppUpdateOptions(bool allowAssetPackDeletion = false) {
    return {::Sdk::Play::AppUpdateType::Flexible, allowAssetPackDeletion};
  }
};

// The result of an operation that carries none.
struct VoidResult {};

// An answer of the store that callers poll: done once, successful when its error is NoError.
template <class TResult>
class AppUpdateOperation {
 public:
  bool IsDone() const { return _done; }
  bool IsSuccessful() const { return _done && _error == AppUpdateErrorCode::NoError; }
  // NoError until done.
  AppUpdateErrorCode Error() const { return _error; }
  // Throws std::logic_error unless successful.
  const TResult& GetResult() const {
    if (!IsSuccessful()) throw std::logic_error("AppUpdateOperation: no result");
    return _result;
  }

  // The store's side; an operation completes once, later calls are ignored.
  void Complete(AppUpdateErrorCode error, TResult result = {}) {
    if (_done) return;
    _done = true;
    _error = error;
    _result = std::move(result);
  }

 private:
  bool _done = false;
  AppUpdateErrorCode _error = AppUpdateErrorCode::NoError;
  TResult _result{};
};

// A started update: its download advances with real time (scripted length) up to its final
// status; callers poll it until it is done.
class AppUpdateRequest {
 public:
  // What the request follows: copied from the script when it starts.
  struct Course {
    double startTime = 0.0;
    double seconds = 0.0;
    std::int64_t totalBytes = 0;
    AppUpdateStatus finalStatus = AppUpdateStatus::Downloaded;
    bool finishes = true;
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
  };

  explicit AppUpdateRequest(Course course) : _course(course) {}

  // True once the final status is reached, when the course finishes there.
  bool IsDone() const { return _course.finishes && Finished(); }
  // Downloading until the end of the course, then its final status.
  AppUpdateStatus Status() const { return Finished() ? _course.finalStatus : AppUpdateStatus::Downloading; }
  std::int64_t BytesDownloaded() const;
  std::int64_t TotalBytesToDownload() const { return _course.totalBytes; }
  // NoError until the end of the course, then the scripted error.
  AppUpdateErrorCode Error() const { return Finished() ? _course.error : AppUpdateErrorCode::NoError; }

 private:
  bool Finished() const;
  double Elapsed() const;

  Course _course;
};

class AppUpdateManager {
 public:
  AppUpdateManager();

  // Answered after the scripted number of frames with the scripted info, or failed with the
  // scripted error.
  std::shared_ptr<AppUpdateOperation<AppUpdateInfo>> GetAppUpdateInfo();
  // A request for an info that offers no update ends at once, Failed, with ErrorUpdateUnavailable.
  std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options);
  // Installs a downloaded flexible update, which restarts the app: by default the operation never
  // answers; a scripted error answers after the scripted number of frames.
  std::shared_ptr<AppUpdateOperation<VoidResult>> CompleteUpdate();
};

}  // namespace Sdk::Play

ENGINE_ENUM_NAMES(Sdk::Play::UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable,
                  DeveloperTriggeredUpdateInProgress)
ENGINE_ENUM_NAMES(Sdk::Play::AppUpdateStatus, Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed,
                  Canceled)
ENGINE_ENUM_NAMES(Sdk::Play::AppUpdateType, Flexible, Immediate)
ENGINE_ENUM_NAMES(Sdk::Play::AppUpdateErrorCode, NoError, ErrorUnknown, ErrorApiNotAvailable, ErrorInvalidRequest,
                  ErrorUpdateUnavailable, ErrorUpdateNotAllowed, ErrorDownloadNotPresent, ErrorUpdateInProgress,
                  ErrorInternalError, ErrorUserCanceled, ErrorUpdateFailed, ErrorPlayStoreNotFound)
