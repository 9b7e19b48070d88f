/*
 * Drives an in-app update from the first check to the store's install, as a chain of coroutines
 * that share one operation. HandleNewVersionIfExisted starts the check, which picks the immediate,
 * flexible or resume path from what the store reports. A download that ends while it is being
 * watched leads to JumpInUserActionRequiredState, which waits for the flag set by
 * ConfirmUpdateByUser before the install is requested. Failures go through JumpInFailedState,
 * which frees the slot for a new request. Inject has to run first: without the config repository
 * every request is refused.
 */
#include "Shared/Service/InAppUpdate/GooglePlayInAppUpdateService.h"

#include <algorithm>
#include <cstdint>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/TypeName.h"
#include "Shared/AndroidUtils.h"
#include "Shared/Service/InAppUpdate/GooglePlay/Extensions.h"
#include "Shared/Service/InAppUpdate/Validation/IInAppUpdateValidator.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utilities/SharedLogTag.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::InAppUpdate {

using GooglePlay::Extensions;
using Schedule::SharedRoutineServiceExtensions;
using Sdk::Play::AppUpdateInfo;
using Sdk::Play::AppUpdateOptions;
using Sdk::Play::AppUpdateStatus;
using Sdk::Play::UpdateAvailability;
using Utilities::SharedLogTag;

namespace {

template <class E>
std::string Name(E value) {
  return Engine::Enum<E>::Name(value);
}

// Percent of the download in single precision, truncated; 0 for a total of 0.
int Percent(std::int64_t downloaded, std::int64_t total) {
  // Avoids dividing by zero while the store has no total to report yet.
  if (total == 0) return 0;
  // The casts come before the division, because whole numbers would give 0 until the very end. 1
  // byte of 3 gives 33.3, shown as 33.
  return Engine::Mathf::ToIntSaturated(static_cast<float>(downloaded) / static_cast<float>(total) * 100.0f);
}

// The step of the tracker's smoothed progress: large while far from the end, then smaller.
int FakeProgressStep(int fake) {
  // A value of 65 draws its step from the first range, 70 from the second and 90 from the last, so
  // growth slows at 70 and again at 90.
  if (fake < 70) return Engine::Random::Range(5, 10);
  if (fake < 90) return Engine::Random::Range(2, 5);
  return Engine::Random::Range(1, 2);
}

// Caps both the self-growing value and the shown one in TrackFlexibleProgress.
constexpr int kMaxTrackedProgress = 99;

}  // namespace

GooglePlayInAppUpdateService::~GooglePlayInAppUpdateService() {
  // The steps are member coroutines that keep using this object, so a running one has to stop
  // before the members are destroyed.
  if (_routine.IsRunning()) SharedRoutineServiceExtensions::StopSharedRoutine(_routine);
}

void GooglePlayInAppUpdateService::Inject(Core::IoC::Resolver& resolver) {
  _configRepository = resolver.Resolve<Repository::InAppUpdate::InAppUpdateConfigRepository>();
  _validators.emplace(Core::Validator::ValidatorChain<>::CreateChainFromType<Validation::IInAppUpdateValidator>());
}

std::shared_ptr<Core::Async::IAsyncOperation<UpdateProcess>> GooglePlayInAppUpdateService::HandleNewVersionIfExisted() {
  // A repeated request gets the operation under way; neither the validators nor the store is asked
  // again, so the session rule is not used up twice.
  if (_updateOperation) return _updateOperation;
  const std::shared_ptr<const Entity::InAppUpdate::InAppUpdateConfig> config =
      _configRepository ? _configRepository->Get() : nullptr;
  // The preconditions are asked (and the session rule consumed) only when the switch is on.
  if (config && config->Unlocked && (!_validators || _validators->Validate())) {
    auto op = std::make_shared<Core::Async::SharedAsyncOperation<UpdateProcess>>(UpdateProcess{});
    // Filled before the routine starts, because the later steps read the slot and treat an empty
    // one as a reason to stop.
    _updateOperation = op;
    // Has to exist before the routine starts, as the check step calls it straight away.
    _appUpdateManager = std::make_unique<Sdk::Play::AppUpdateManager>();
    _routine = SharedRoutineServiceExtensions::StartSharedRoutine(JumpInCheckForUpdateState(op, *config));
    // Nothing would ever complete the operation, and it would hold the slot for good.
    if (!_routine && !op->IsComplete()) JumpInFailedState(op, {}, kNoRoutineHost);
    // Returned from the local pointer, since a failure during the start has already emptied the
    // slot.
    return op;
  }
  // A refusal gets an operation of its own that has already failed. It never enters the slot, so
  // the next request is judged afresh.
  auto refused = std::make_shared<Core::Async::SharedAsyncOperation<UpdateProcess>>(UpdateProcess{});
  refused->Data().SetState(UpdateState::UpdateFailed);
  refused->Fail(std::string(kLocked));
  return refused;
}

bool GooglePlayInAppUpdateService::ConfirmUpdateByUser() {
  if (!_updateOperation) return false;
  // Only records the consent; JumpInUserActionRequiredState polls it. The immediate flow and the
  // resume of a finished download do not look at it.
  _updateOperation->Data().UserConfirmed = true;
  return true;
}

// The config is taken by value because a coroutine keeps its parameters in its own frame, while
// the caller's shared pointer to the config is gone once the request returns.
Engine::Routine GooglePlayInAppUpdateService::JumpInCheckForUpdateState(Operation op,
                                                                        Entity::InAppUpdate::InAppUpdateConfig config) {
  op->Data().SetState(UpdateState::CheckForUpdate);
  auto infoOperation = _appUpdateManager->GetAppUpdateInfo();
  while (!infoOperation->IsDone()) co_await Engine::NextFrame{};
  SHARED_LOG_JSON_TAGGED(SharedLogTag::InAppUpdate, "CheckForUpdateState", "getAppUpdateInfoOperation",
                         Extensions::ToDict(*infoOperation));
  if (!infoOperation->IsSuccessful()) {
    JumpInFailedState(op, "CheckForUpdateState", "!getAppUpdateInfoOperation.IsSuccessful");
    co_return;
  }
  const AppUpdateInfo info = infoOperation->GetResult();
  // Availability is judged first, and the download status counts only when neither availability
  // case applies. With a minimum of 130, version code 120 takes the immediate flow and 130 the
  // flexible one.
  if (info.UpdateAvailability == UpdateAvailability::UpdateAvailable) {
    // Below the remote minimum the update is forced; at the minimum it is the player's choice.
    if (AndroidUtils::GetVersionCode() < config.MinVersionCode)
      co_await JumpInImmediateUpdateState(op, info);
    else
      co_await JumpInFlexibleUpdateState(op, info);
  } else if (info.UpdateAvailability == UpdateAvailability::DeveloperTriggeredUpdateInProgress) {
    co_await HandleResumeUpdate(op, info);
  } else if (info.AppUpdateStatus == AppUpdateStatus::Downloaded) {
    co_await JumpInCompleteUpdateState(op);
  } else if (info.AppUpdateStatus == AppUpdateStatus::Downloading) {
    co_await HandleResumeUpdate(op, info);
  } else {
    // Having nothing to update also ends here as a failure, with the status name as the reason,
    // which frees the slot for a later check.
    JumpInFailedState(op, "CheckForUpdateState", Name(info.AppUpdateStatus));
  }
}

Engine::Routine GooglePlayInAppUpdateService::JumpInImmediateUpdateState(Operation op, AppUpdateInfo info) {
  op->Data().SetState(UpdateState::UpdateStarted);
  auto request = _appUpdateManager->StartUpdate(info, AppUpdateOptions::ImmediateAppUpdateOptions());
  // The store runs its own flow; an installed update restarts the app before this returns.
  while (!request->IsDone()) co_await Engine::NextFrame{};
  SHARED_LOG_JSON_TAGGED(SharedLogTag::InAppUpdate, "ImmediateUpdateState", "updateRequest",
                         Extensions::ToDict(*request));
  // Reached whatever the request's status is. The state is still UpdateStarted when its name is
  // read, so a cancelled flow gives the reason "UpdateStarted Canceled".
  JumpInFailedState(op, Name(op->Data().State()), Name(request->Status()));
}

Engine::Routine GooglePlayInAppUpdateService::JumpInFlexibleUpdateState(Operation op, AppUpdateInfo info) {
  op->Data().SetState(UpdateState::DownloadStarted);
  auto request = _appUpdateManager->StartUpdate(info, AppUpdateOptions::FlexibleAppUpdateOptions());
  // Each turn looks at completion first and at the status second. Downloading only refreshes the
  // figures, and the loop then asks again after the wait.
  while (true) {
    if (request->IsDone()) {
      SHARED_LOG_JSON_TAGGED(SharedLogTag::InAppUpdate, "FlexibleUpdateState", "updateRequest",
                             Extensions::ToDict(*request));
      if (request->Status() == AppUpdateStatus::Failed) {
        JumpInFailedState(op, Name(op->Data().State()), "updateRequest.Status == AppUpdateStatus.Failed");
        co_return;
      }
      co_await JumpInUserActionRequiredState(op);
      co_return;
    }
    const AppUpdateStatus status = request->Status();
    if (status == AppUpdateStatus::Downloaded) {
      op->Data().SetState(UpdateState::DownloadCompleted);
      co_await JumpInUserActionRequiredState(op);
      co_return;
    }
    if (status == AppUpdateStatus::Downloading) {
      // For example, 30 of 120 bytes shows 25. Unlike TrackFlexibleProgress, this shows the
      // store's own figure without smoothing or a cap.
      op->Data().DownloadingProgress = Percent(request->BytesDownloaded(), request->TotalBytesToDownload());
      op->Data().SetState(UpdateState::DownloadUpdated);
    }
    co_await _waitSeconds;
  }
}

Engine::Routine GooglePlayInAppUpdateService::HandleResumeUpdate(Operation op, AppUpdateInfo info) {
  const AppUpdateStatus status = info.AppUpdateStatus;
  // Unknown and Pending are followed like a running download, because TrackFlexibleProgress keeps
  // asking until the store gives a status it can act on.
  if (status == AppUpdateStatus::Downloading || status == AppUpdateStatus::Unknown ||
      status == AppUpdateStatus::Pending) {
    op->Data().SetState(UpdateState::DownloadStarted);
    co_await TrackFlexibleProgress(op);
  } else if (status == AppUpdateStatus::Downloaded) {
    op->Data().SetState(UpdateState::DownloadCompleted);
    co_await JumpInCompleteUpdateState(op);
  } else if (status == AppUpdateStatus::Installing) {
    // The store is installing and will restart the app: the operation stays pending.
    op->Data().SetState(UpdateState::UpdateStarted);
    co_await Engine::WaitSeconds{2.0f};
  } else if (status == AppUpdateStatus::Installed) {
    // Ends without failing the operation, so the slot stays filled and further requests get the
    // same pending operation.
    co_return;
  } else if (status == AppUpdateStatus::Failed || status == AppUpdateStatus::Canceled) {
    JumpInFailedState(op, "HandleResumeUpdate", Name(status));
  } else {
    JumpInFailedState(op, "HandleResumeUpdate", "Unexpected status: " + Name(status));
  }
}

Engine::Routine GooglePlayInAppUpdateService::TrackFlexibleProgress(Operation op) {
  // The store reports a resumed download coarsely, so the shown progress also grows by itself,
  // once a second, and stays short of the end until the store reports the download complete.
  int fake = 0;
  float lastTick = Engine::Time::realtimeSinceStartup();
  // An emptied slot ends the tracking at the next turn.
  while (_updateOperation) {
    auto infoOperation = _appUpdateManager->GetAppUpdateInfo();
    while (!infoOperation->IsDone()) co_await Engine::NextFrame{};
    if (!infoOperation->IsSuccessful()) {
      // A failed query does not end the update: the shown state and progress stay as they were,
      // and the store is asked again after the wait.
      co_await _waitSeconds;
      continue;
    }
    const AppUpdateInfo info = infoOperation->GetResult();
    const AppUpdateStatus status = info.AppUpdateStatus;
    if (status == AppUpdateStatus::Downloading) {
      const int real = Percent(info.BytesDownloaded, info.TotalBytesToDownload);
      const float now = Engine::Time::realtimeSinceStartup();
      // Takes at most one step per answer, however long the gap was: after five seconds the value
      // still grows once, since the tick restarts from now.
      if (now - lastTick >= 1.0f) {
        lastTick = now;
        // From 68, a step of 6 gives 74, and the smaller steps apply from there. The cap holds the
        // value at 99 however long the download lasts.
        fake = std::min(fake + FakeProgressStep(fake), kMaxTrackedProgress);
      }
      // The larger value wins: real 40 with fake 22 shows 40, and real 12 with fake 35 shows 35. A
      // real 100 shows 99 while the status is still Downloading.
      op->Data().DownloadingProgress = std::clamp(std::max(real, fake), 0, kMaxTrackedProgress);
      op->Data().SetState(UpdateState::DownloadUpdated);
    } else if (status == AppUpdateStatus::Downloaded) {
      op->Data().SetState(UpdateState::DownloadCompleted);
      co_await JumpInUserActionRequiredState(op);
      co_return;
    } else if (status == AppUpdateStatus::Installing) {
      if (op->Data().State() != UpdateState::UpdateStarted) op->Data().SetState(UpdateState::UpdateStarted);
      co_return;
    } else if (status == AppUpdateStatus::Installed) {
      co_return;
    } else if (status == AppUpdateStatus::Failed || status == AppUpdateStatus::Canceled) {
      JumpInFailedState(op, "_TrackFlexibleProgress", Name(status));
      co_return;
    }
    // Unknown and Pending (and a status the store does not name) are asked again.
    co_await _waitSeconds;
  }
}

Engine::Routine GooglePlayInAppUpdateService::JumpInUserActionRequiredState(Operation op) {
  op->Data().SetState(UpdateState::UserActionRequired);
  while (_updateOperation && !_updateOperation->Data().UserConfirmed) co_await Engine::NextFrame{};
  // The wait also ends when the slot is emptied, so both conditions are tested again: the install
  // needs a held slot and the player's consent. Consent given during the download passes without
  // waiting.
  if (_updateOperation && _updateOperation->Data().UserConfirmed) co_await JumpInCompleteUpdateState(op);
}

Engine::Routine GooglePlayInAppUpdateService::JumpInCompleteUpdateState(Operation op) {
  op->Data().SetState(UpdateState::UpdateStarted);
  auto completion = _appUpdateManager->CompleteUpdate();
  // The store installs and restarts the app; an answer means it did not.
  while (!completion->IsDone()) co_await Engine::NextFrame{};
  SHARED_LOG_JSON_TAGGED(SharedLogTag::InAppUpdate, "CompleteUpdateState", "completeUpdateOperation",
                         Extensions::ToDict(*completion));
  // Even an answer without an error ends as a failure, with the error's name after "UpdateStarted"
  // in the reason.
  JumpInFailedState(op, Name(op->Data().State()), Name(completion->Error()));
}

void GooglePlayInAppUpdateService::JumpInFailedState(const Operation& op, std::string_view fromState,
                                                     std::string_view reason) {
  // Written before Fail, so that code reacting to the failure already reads UpdateFailed. Callers
  // that pass the current state's name have read it before this point.
  op->Data().SetState(UpdateState::UpdateFailed);
  op->Fail(fromState.empty() ? std::string(reason) : std::string(fromState) + " " + std::string(reason));
  // Cleared only if it still holds this operation, so a failure of another one cannot drop the
  // current update.
  if (_updateOperation == op) _updateOperation.reset();
}

}  // namespace Shared::Service::InAppUpdate
