/*
 * Runs one rewarded ad unit through create, load, show and settlement. Its life cycle state gates
 * the calls: LoadAd acts only on Created and ShowAd only on LoadSucceeded, while the SDK callbacks
 * move the state on. A show is represented by _showOperation, which is settled by a display
 * failure, by the delayed close or by the watchdog started when the app resumes. Whichever comes
 * first empties the member, so the others find nothing left to settle. Waits run as named routines
 * that hold only a weak handle to the wrapper.
 */
#include "Shared/Service/Ads/SharedLevelPlay/RV/LevelPlayRewardAdWrapper.h"

#include <utility>

#include "Shared/Service/Ads/AdEvents.h"
#include "Shared/Service/Ads/Extensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"
#include "Shared/Service/Aps/ApsBid.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClickedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClosedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadSucceededParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdNotReadyParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdReadyParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdRewardedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdShowFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdShowSucceededParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {

using Core::Async::IAsyncOperation;
using Core::Async::SharedAsyncOperation;
using Sdk::Ads::LevelPlayAdInfo;
using Tracking::TrackingUtility;
namespace Events = Tracking::TrackingEvent;

namespace {
// Gives a refused show an operation that has already failed, so callers handle a refusal like any
// other failure. It touches neither _showOperation nor the unit's state.
std::shared_ptr<IAsyncOperation<RewardedAdOperation>> FailedShow(const std::string& placement, std::string reason) {
  auto operation =
      std::make_shared<SharedAsyncOperation<RewardedAdOperation>>(RewardedAdOperation(placement, std::nullopt));
  operation->Fail(std::move(reason));
  return operation;
}

}  // namespace

const std::shared_ptr<IAsyncOperation<Utils::TimeOut>>& LevelPlayRewardAdWrapper::AlwaysSuccessLoadOperation() {
  // Built once, on the first call, and then shared by all callers, so its data should be treated
  // as read-only.
  static const std::shared_ptr<IAsyncOperation<Utils::TimeOut>> kOperation = [] {
    auto operation = std::make_shared<SharedAsyncOperation<Utils::TimeOut>>(Utils::TimeOut(30.0f));
    operation->Success();
    return std::shared_ptr<IAsyncOperation<Utils::TimeOut>>(std::move(operation));
  }();
  return kOperation;
}

LevelPlayRewardAdWrapper::LevelPlayRewardAdWrapper(std::string id) : Id(std::move(id)) {}

LevelPlayRewardAdWrapper::~LevelPlayRewardAdWrapper() = default;

// True where there is no usable ad object: none built yet, a failed load, a finished show or a
// destroyed ad. An ad object serves one show, so a successful show asks for a new one just as a
// failed show does. Created, LoadStarted, LoadSucceeded and ShowStarted fall to the default, which
// leaves a load or show in progress alone.
bool LevelPlayRewardAdWrapper::RequireCreate() const {
  switch (_lifeCycleState) {
    case RV::LifeCycleState::Initialized:
    case RV::LifeCycleState::LoadFailed:
    case RV::LifeCycleState::ShowSucceeded:
    case RV::LifeCycleState::ShowFailed:
    case RV::LifeCycleState::Destroyed:
      return true;
    default:
      return false;
  }
}

bool LevelPlayRewardAdWrapper::IsAdReady() const { return _ad && _ad->IsAdReady(); }

bool LevelPlayRewardAdWrapper::ContainsZeroRevenue() const {
  // False without cached info, so a unit that has not loaded is not taken for one with zero
  // revenue.
  return CachedAdInfo && LevelPlayAdInfoExtensions::FixedRevenue(CachedAdInfo) == 0.0;
}

void LevelPlayRewardAdWrapper::Create() {
  // Also stops the old object's routines, so a bid wait begun for it cannot send a load to the new
  // one.
  if (_ad) DestroyAd();
  _ad = std::make_unique<Sdk::Ads::LevelPlayRewardedAd>(AdUnitId);
  // The ad object dies with the wrapper and raises nothing once destroyed, so `this` stays valid.
  _ad->OnAdLoaded.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdLoaded(info); });
  _ad->OnAdLoadFailed.Subscribe(
      [this](const std::optional<Sdk::Ads::LevelPlayAdError>& error) { OnAdLoadFailed(error); });
  _ad->OnAdDisplayed.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdDisplayed(info); });
  _ad->OnAdDisplayFailed.Subscribe(
      [this](const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>& infoError) { OnAdDisplayFailed(infoError); });
  _ad->OnAdRewarded.Subscribe(
      [this](const std::optional<LevelPlayAdInfo>& info, const Sdk::Ads::LevelPlayReward&) { OnAdRewarded(info); });
  _ad->OnAdClicked.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdClicked(info); });
  _ad->OnAdClosed.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdClosed(info); });
  _ad->OnAdInfoChanged.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdInfoChanged(info); });
  // Set after DestroyAd, which leaves Destroyed behind; LoadAd would ignore the unit in that
  // state.
  _lifeCycleState = RV::LifeCycleState::Created;
}

void LevelPlayRewardAdWrapper::DestroyAd() {
  // Stopped first, so no waiting routine resumes on a unit whose ad is gone.
  _routines.StopAll();
  if (_ad) _ad->DestroyAd();
  _ad.reset();
  CachedAdInfo.reset();
  _lifeCycleState = RV::LifeCycleState::Destroyed;
}

void LevelPlayRewardAdWrapper::LoadAd() {
  if (_lifeCycleState != RV::LifeCycleState::Created) return;
  // Set before the bid wait rather than when the load goes out. The service's load pass rebuilds a
  // unit that has no info and is in any other state, so it would otherwise cut the wait short.
  _lifeCycleState = RV::LifeCycleState::LoadStarted;
  CachedAdInfo.reset();
  // Without a fetcher or a slot id there is no bid to wait for, and the load goes out at once.
  if (!ApsRewardedFetcher || !ApsSlotId || ApsSlotId->empty()) {
    SendLoad();
    return;
  }
  _routines.Start(kLoadRoutine, LoadRoutine(_routines.Self(), ApsRewardedFetcher->Handle(*ApsSlotId)));
}

void LevelPlayRewardAdWrapper::SendLoad() {
  // Nothing is tracked when there is no ad object, so tracked loads match the loads sent.
  if (!_ad) return;
  _ad->LoadAd();
  TrackingUtility::Track(Events::AdLoadParams::RewardedAdLoadParams());
}

Engine::Routine LevelPlayRewardAdWrapper::LoadRoutine(std::weak_ptr<LevelPlayRewardAdWrapper*> self,
                                                      std::shared_ptr<IAsyncOperation<>> bid) {
  // Whatever the bid's outcome the load goes out; a bid that never answers must not hold the
  // unit in LoadStarted for the rest of the run.
  Engine::WaitUntil answered = Aps::ApsBid::WaitForBid(std::move(bid), BidWaitSeconds);
  co_await answered;
  // The lock fails when the wrapper was destroyed during the wait, and the load is then dropped.
  if (auto alive = self.lock()) {
    (*alive)->_routines.Ended(kLoadRoutine);
    (*alive)->SendLoad();
  }
}

void LevelPlayRewardAdWrapper::OnAdLoaded(const std::optional<LevelPlayAdInfo>& adInfo) {
  if (!adInfo) {
    // The retry time stays, so the next pass of the load loop rebuilds the unit.
    CachedAdInfo.reset();
    _lifeCycleState = RV::LifeCycleState::LoadFailed;
    return;
  }
  CachedAdInfo = adInfo;
  // Only a load that came with info counts as a success for the back-off.
  _backOff.Succeeded();
  _lifeCycleState = RV::LifeCycleState::LoadSucceeded;
  TrackingUtility::Track(Events::AdLoadSucceededParams::Rewarded(adInfo->AdUnitName, adInfo->AdUnitId));
}

void LevelPlayRewardAdWrapper::OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error) {
  CachedAdInfo.reset();
  _lifeCycleState = RV::LifeCycleState::LoadFailed;
  // Unlike a load reported without info, an SDK load error counts as a failure in the back-off.
  _backOff.Failed();
  TrackingUtility::Track(
      Events::AdLoadFailedParams::Rewarded(error ? std::to_string(error->ErrorCode) : std::string("1989"),
                                           error ? error->ErrorMessage : std::string("adError is null."),
                                           std::string("null"), error ? error->AdUnitId : std::string("null")));
}

// Leaves the state at ShowStarted and the operation open, since a displayed ad is not yet a
// finished show.
void LevelPlayRewardAdWrapper::OnAdDisplayed(const std::optional<LevelPlayAdInfo>& adInfo) {
  TrackingUtility::Track(Events::AdShowSucceededParams::Rewarded(
      _placement, LevelPlayAdInfoExtensions::AdUnitName(adInfo), LevelPlayAdInfoExtensions::AdUnitId(adInfo)));
  AdEvents::OnRewardedAdShowStartedEvent().Invoke();
}

void LevelPlayRewardAdWrapper::OnAdDisplayFailed(
    const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>& infoError) {
  const bool hasError = infoError && infoError->LevelPlayError;
  // An error with code 12 gives the reason "12"; missing error details give "Unknown".
  const std::string reason = hasError ? std::to_string(infoError->LevelPlayError->ErrorCode) : "Unknown";
  const std::string description =
      hasError ? infoError->LevelPlayError->ErrorMessage : "adInfoError?.LevelPlayError == null";
  const std::optional<LevelPlayAdInfo> info = infoError ? infoError->DisplayLevelPlayAdInfo : std::nullopt;
  _lifeCycleState = RV::LifeCycleState::ShowFailed;
  // The member is emptied before the operation fails, so code that reacts to the failure no longer
  // finds this show pending. The message is filled in before Fail, so it is there when the failure
  // is seen.
  if (auto operation = std::exchange(_showOperation, nullptr)) {
    operation->Data().LocalizedErrorMessage =
        FailMessageResolver ? std::optional<std::string>(Extensions::ResolveUserMessage(*FailMessageResolver))
                            : std::nullopt;
    operation->Fail(reason);
  }
  TrackingUtility::Track(Events::AdShowFailedParams::Rewarded(
      _placement.value_or("Unknown"), reason, description, LevelPlayAdInfoExtensions::AdUnitName(info).value_or("null"),
      LevelPlayAdInfoExtensions::AdUnitId(info).value_or("null")));
  AdEvents::OnRewardedAdShowCompletedEvent().Invoke();
}

void LevelPlayRewardAdWrapper::OnAdRewarded(const std::optional<LevelPlayAdInfo>&) {
  // Only marks the reward; SettleShow reads the mark later to choose between success and failure.
  // A reward that arrives after settlement is tracked but changes no result.
  if (_showOperation) _showOperation->Data().IsRewarded = true;
  TrackingUtility::Track(Events::AdRewardedParams::Rewarded(_placement.value_or("null")));
}

void LevelPlayRewardAdWrapper::OnAdClicked(const std::optional<LevelPlayAdInfo>& adInfo) {
  TrackingUtility::Track(Events::AdClickedParams::Rewarded(_placement, LevelPlayAdInfoExtensions::AdUnitName(adInfo),
                                                           LevelPlayAdInfoExtensions::AdUnitId(adInfo)));
}

void LevelPlayRewardAdWrapper::OnAdClosed(const std::optional<LevelPlayAdInfo>& adInfo) {
  // The watchdog has to stop before the two-frame wait, or it could run out in between and fail a
  // show whose reward is still on its way.
  _routines.Stop(kResumedRoutine);
  _routines.Start(kCloseRoutine, DelayedCloseRoutine(_routines.Self()));
  TrackingUtility::Track(Events::AdClosedParams::Rewarded(_placement.value_or("null"),
                                                          LevelPlayAdInfoExtensions::AdUnitName(adInfo),
                                                          LevelPlayAdInfoExtensions::AdUnitId(adInfo)));
}

// A null info empties the cache, which makes the next load pass rebuild the unit unless a load is
// under way.
void LevelPlayRewardAdWrapper::OnAdInfoChanged(const std::optional<LevelPlayAdInfo>& adInfo) { CachedAdInfo = adInfo; }

// Common end of a show for the delayed close and the watchdog. With the reward marked the
// operation succeeds; without it the operation fails with failReason. Either resulting state makes
// RequireCreate true, so the load loop then builds a fresh ad.
void LevelPlayRewardAdWrapper::SettleShow(const char* failReason) {
  auto operation = std::exchange(_showOperation, nullptr);
  // The show was already settled, so the completed event is not raised a second time.
  if (!operation) return;
  operation->Data().IsClosed = true;
  if (operation->Data().IsRewarded) {
    // The state is set before the operation completes, so code reacting to the result sees the
    // final state.
    _lifeCycleState = RV::LifeCycleState::ShowSucceeded;
    operation->Success();
  } else {
    _lifeCycleState = RV::LifeCycleState::ShowFailed;
    operation->Fail(failReason);
  }
  AdEvents::OnRewardedAdShowCompletedEvent().Invoke();
}

Engine::Routine LevelPlayRewardAdWrapper::DelayedCloseRoutine(std::weak_ptr<LevelPlayRewardAdWrapper*> self) {
  // Two frames give a reward that comes after the close the time to arrive.
  Engine::WaitFrames twoFrames{2};
  co_await twoFrames;
  auto alive = self.lock();
  if (!alive) co_return;
  LevelPlayRewardAdWrapper& wrapper = **alive;
  wrapper._routines.Ended(kCloseRoutine);
  wrapper.SettleShow("!_showOperation.Data.IsRewarded");
  // The operation stays open during the two frames, so an app resume in that gap can start the
  // watchdog again; it has no more work here.
  wrapper._routines.Stop(kResumedRoutine);
}

// Watchdog for a show whose close callback never comes: OnAdClosed stops it, so it runs out only
// when no close followed the resume in time. A reward already marked still makes the show succeed,
// because SettleShow checks the mark before using the reason.
Engine::Routine LevelPlayRewardAdWrapper::ResumedRoutine(std::weak_ptr<LevelPlayRewardAdWrapper*> self, float seconds) {
  Engine::WaitRealtime wait{seconds};
  co_await wait;
  auto alive = self.lock();
  if (!alive) co_return;
  LevelPlayRewardAdWrapper& wrapper = **alive;
  wrapper._routines.Ended(kResumedRoutine);
  wrapper.SettleShow("Ad closed by _HandleOnApplicationResumed");
}

void LevelPlayRewardAdWrapper::OnAppPause(bool paused) {
  // Only a resume with a show pending matters; going to the background starts nothing.
  if (paused || !_showOperation) return;
  _routines.Start(kResumedRoutine, ResumedRoutine(_routines.Self(), ResumeWatchdogSeconds));
}

std::shared_ptr<IAsyncOperation<RewardedAdOperation>> LevelPlayRewardAdWrapper::ShowAd(const IAdPlacement& placement) {
  const std::string name = placement.Name();
  // The refusals below return before any state changes, so a refused unit keeps its loaded ad and
  // can be tried again.
  if (_lifeCycleState != RV::LifeCycleState::LoadSucceeded)
    return FailedShow(name, "LifeCycleState(" + Engine::Enum<RV::LifeCycleState>::Name(_lifeCycleState) +
                                ") != LifeCycleState.LoadSucceeded");
  if (_showOperation) return _showOperation;
  if (!IsAdReady()) {
    TrackingUtility::Track(Events::AdNotReadyParams::Rewarded(name));
    return FailedShow(name, "!IsAdReady()");
  }
  // The cap is checked only for a named placement.
  if (PlacementName && !PlacementName->empty() && Sdk::Ads::LevelPlayRewardedAd::IsPlacementCapped(*PlacementName))
    return FailedShow(name, "IsPlacementCapped(" + *PlacementName + ")");
  _showOperation = std::make_shared<SharedAsyncOperation<RewardedAdOperation>>(RewardedAdOperation(name, std::nullopt));
  // Kept locally because a display failure raised from inside the SDK's show call empties
  // _showOperation, and the caller must still receive this operation.
  auto operation = _showOperation;
  _placement = name;
  // The info described the ad now being used up.
  CachedAdInfo.reset();
  // Set before the SDK call; set afterwards, it would overwrite a ShowFailed from a callback
  // raised during that call.
  _lifeCycleState = RV::LifeCycleState::ShowStarted;
  TrackingUtility::Track(Events::AdReadyParams::Rewarded(name));
  NotificationCenter::SharedNotificationCenter::Notify("rewarded_started");
  _ad->ShowAd(PlacementName);
  return operation;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::RV
