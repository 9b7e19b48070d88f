/*
 * Takes one SDK ad object through load and show, driven by the SDK's callbacks and three timed
 * routines. The life-cycle state is the gate: LoadAd accepts only Created and ShowAd only
 * LoadSuccess, so a used or failed unit needs Create again. The pending show operation doubles as
 * the mark that a show is open. Close, display failure and the resume watchdog each take it out of
 * its member before settling it, so only the first of them settles the show. Routines hold a weak
 * handle and look the wrapper up again after each wait.
 */
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialAdWrapper.h"

#include <utility>

#include "Platform/Engine/Log.h"
#include "Shared/Service/Ads/AdEvents.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"
#include "Shared/Service/Aps/ApsBid.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClickedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClosedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadSucceededParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdShowFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdShowSucceededParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

using Core::Async::IAsyncOperation;
using Core::Async::SharedAsyncOperation;
using Sdk::Ads::LevelPlayAdInfo;
using Tracking::TrackingUtility;
namespace Events = Tracking::TrackingEvent;

LevelPlayInterstitialAdWrapper::LevelPlayInterstitialAdWrapper(std::string id, float fakeLoadingTime)
    : Id(std::move(id)), _fakeLoadingTime(fakeLoadingTime) {}

// Members go in reverse order of declaration, so the routines, declared last, are destroyed before
// the SDK object and the operation they use.
LevelPlayInterstitialAdWrapper::~LevelPlayInterstitialAdWrapper() = default;

// Asks the SDK object itself, not the life-cycle state.
bool LevelPlayInterstitialAdWrapper::IsAdReady() const { return _ad && _ad->IsAdReady(); }

bool LevelPlayInterstitialAdWrapper::IsZeroRevenueAd() const {
  // A unit without cached info is not a zero-revenue one, as its revenue is unknown. Negative
  // values count as zero.
  return CachedAdInfo && LevelPlayAdInfoExtensions::FixedRevenue(CachedAdInfo) <= 0.0;
}

void LevelPlayInterstitialAdWrapper::Create() {
  // Destroying also stops the routines. A load routine left from the old object would otherwise
  // wake up and call LoadAd on the new one.
  if (_ad) DestroyAd();
  _ad = std::make_unique<Sdk::Ads::LevelPlayInterstitialAd>(UnitId);
  // The ad object dies with the wrapper and raises nothing once destroyed, so `this` stays valid.
  _ad->OnAdLoaded.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdLoaded(info); });
  _ad->OnAdLoadFailed.Subscribe(
      [this](const std::optional<Sdk::Ads::LevelPlayAdError>& error) { OnAdLoadFailed(error); });
  _ad->OnAdDisplayed.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdDisplayed(info); });
  _ad->OnAdDisplayFailed.Subscribe(
      [this](const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>& infoError) { OnAdDisplayFailed(infoError); });
  _ad->OnAdClicked.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdClicked(info); });
  _ad->OnAdClosed.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdClosed(info); });
  _ad->OnAdInfoChanged.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdInfoChanged(info); });
  // Only here does a unit return to Created. The back-off is left alone, so failures keep counting
  // across rebuilds.
  _lifeCycleState = FS::LifeCycleState::Created;
}

void LevelPlayInterstitialAdWrapper::DestroyAd() {
  // Stopped first, so that no routine resumes on a unit that is being taken apart.
  _routines.StopAll();
  if (_ad) _ad->DestroyAd();
  _ad.reset();
  _showOperation.reset();
  CachedAdInfo.reset();
  _lifeCycleState = FS::LifeCycleState::Destroyed;
}

void LevelPlayInterstitialAdWrapper::LoadAd() {
  // Keeps a second call from starting another bid and load while one is running, or from reloading
  // a unit that is loaded or showing.
  if (_lifeCycleState != FS::LifeCycleState::Created) return;
  _lifeCycleState = FS::LifeCycleState::LoadStart;
  CachedAdInfo.reset();
  TrackingUtility::Track(Events::AdLoadParams::InterstitialAdLoadParams());
  // A bid needs both the fetcher and the slots; with either missing the SDK is asked at once.
  if (!ApsFetcher || !ApsInterstitialConfig) {
    if (_ad) _ad->LoadAd();
    return;
  }
  // Handle is called here, while the argument is built, so the bid is already under way when the
  // routine begins to wait for it.
  _routines.Start(kLoadRoutine, LoadRoutine(_routines.Self(), ApsFetcher->Handle(*ApsInterstitialConfig)));
}

Engine::Routine LevelPlayInterstitialAdWrapper::LoadRoutine(std::weak_ptr<LevelPlayInterstitialAdWrapper*> self,
                                                            std::shared_ptr<IAsyncOperation<>> bid) {
  // Whatever the bid's outcome the load goes out.
  Engine::WaitUntil answered = Aps::ApsBid::WaitForBid(std::move(bid), BidWaitSeconds);
  // A bid that answers after 1.2 s lets the load go out then; one still open after 5 s is no
  // longer waited for.
  co_await answered;
  auto alive = self.lock();
  if (!alive) co_return;
  LevelPlayInterstitialAdWrapper& wrapper = **alive;
  wrapper._routines.Ended(kLoadRoutine);
  if (wrapper._ad) wrapper._ad->LoadAd();
}

void LevelPlayInterstitialAdWrapper::OnAdLoaded(const std::optional<LevelPlayAdInfo>& adInfo) {
  if (!adInfo) {
    // The retry time stays, so the next pass of the load loop rebuilds the unit.
    CachedAdInfo.reset();
    _lifeCycleState = FS::LifeCycleState::LoadFail;
    return;
  }
  // Info and LoadSuccess belong together: the load loop rebuilds a loaded unit whose info is
  // missing.
  CachedAdInfo = adInfo;
  _backOff.Succeeded();
  _lifeCycleState = FS::LifeCycleState::LoadSuccess;
  TrackingUtility::Track(Events::AdLoadSucceededParams::Interstitial(adInfo->AdUnitName, adInfo->AdUnitId));
}

void LevelPlayInterstitialAdWrapper::OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error) {
  CachedAdInfo.reset();
  _lifeCycleState = FS::LifeCycleState::LoadFail;
  // The delay is 2^min(n, 6) s: 8 s for n = 3, and 64 s from n = 6 on, however many failures
  // follow.
  _backOff.Failed();
  TrackingUtility::Track(
      Events::AdLoadFailedParams::Interstitial(error ? std::to_string(error->ErrorCode) : std::string("1989"),
                                               error ? error->ErrorMessage : std::string("error is null."),
                                               std::string("null"), error ? error->AdUnitId : std::string("null")));
}

void LevelPlayInterstitialAdWrapper::OnAdDisplayed(const std::optional<LevelPlayAdInfo>& adInfo) {
  // Only reports. The state stays ShowStart and the operation stays pending, because the show ends
  // with a close or a failure.
  TrackingUtility::Track(Events::AdShowSucceededParams::Interstitial(
      ReportedPlacement(), LevelPlayAdInfoExtensions::AdUnitName(adInfo), LevelPlayAdInfoExtensions::AdUnitId(adInfo)));
}

void LevelPlayInterstitialAdWrapper::OnAdDisplayFailed(
    const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>& infoError) {
  // Both the outer value and the error inside it can be absent, and the fallback texts cover
  // either case. The ad info is read separately, so it is still reported when only the error is
  // missing.
  const bool hasError = infoError && infoError->LevelPlayError;
  const std::string reason = hasError ? infoError->LevelPlayError->ErrorMessage : "infoError?.LevelPlayError == null";
  const std::string errorCode = hasError ? std::to_string(infoError->LevelPlayError->ErrorCode) : "Unknown";
  const std::optional<LevelPlayAdInfo> info = infoError ? infoError->DisplayLevelPlayAdInfo : std::nullopt;
  _lifeCycleState = FS::LifeCycleState::ShowFail;
  // The member is emptied before Fail, so code that reacts to the failure already sees no pending
  // show. A later close or watchdog finds nothing to settle.
  if (auto operation = std::exchange(_showOperation, nullptr))
    operation->Fail(reason);
  else
    Engine::Log::Error("LevelPlayInterstitialAdWrapper->_OnAdDisplayFailed: _showOperation == null");
  AdEvents::OnInterstitialShowCompletedEvent().Invoke();
  TrackingUtility::Track(Events::AdShowFailedParams::Interstitial(
      ReportedPlacement(), errorCode, reason, LevelPlayAdInfoExtensions::AdUnitName(info).value_or("null"),
      LevelPlayAdInfoExtensions::AdUnitId(info).value_or("null")));
}

void LevelPlayInterstitialAdWrapper::OnAdClicked(const std::optional<LevelPlayAdInfo>& adInfo) {
  TrackingUtility::Track(Events::AdClickedParams::Interstitial(
      ReportedPlacement(), LevelPlayAdInfoExtensions::AdUnitName(adInfo), LevelPlayAdInfoExtensions::AdUnitId(adInfo)));
}

void LevelPlayInterstitialAdWrapper::OnAdClosed(const std::optional<LevelPlayAdInfo>& adInfo) {
  // A close that arrives after the watchdog or a display failure has ended the show is dropped:
  // the state stays ShowFail, and neither the completed event nor the tracking goes out again.
  auto operation = std::exchange(_showOperation, nullptr);
  if (!operation) return;
  // Set before Success, so listeners to the operation already read ShowSuccess.
  _lifeCycleState = FS::LifeCycleState::ShowSuccess;
  operation->Success();
  _routines.Stop(kResumedRoutine);
  AdEvents::OnInterstitialShowCompletedEvent().Invoke();
  TrackingUtility::Track(Events::AdClosedParams::Interstitial(
      ReportedPlacement(), LevelPlayAdInfoExtensions::AdUnitName(adInfo), LevelPlayAdInfoExtensions::AdUnitId(adInfo)));
}

void LevelPlayInterstitialAdWrapper::OnAdInfoChanged(const std::optional<LevelPlayAdInfo>& adInfo) {
  // Absent info clears the cache without touching the state. The load loop then rebuilds the unit
  // on its next pass.
  CachedAdInfo = adInfo;
}

float LevelPlayInterstitialAdWrapper::FakeLoadingSeconds() const {
  // Read at each show, so a changed ad break applies from the next one. With a fake loading time
  // of 1.5 s and an unlocked break of 3 s the result is 3 s; with the break locked it is 1.5 s.
  auto adsBreak = AdsBreakConfigRepository ? AdsBreakConfigRepository->Get() : nullptr;
  if (adsBreak && adsBreak->Unlock) return static_cast<float>(adsBreak->TimeDisplay);
  return _fakeLoadingTime;
}

std::shared_ptr<IAsyncOperation<>> LevelPlayInterstitialAdWrapper::ShowAd(const IAdPlacement& placement) {
  // This also refuses a second call during ShowStart, so one unit never runs two shows.
  if (_lifeCycleState != FS::LifeCycleState::LoadSuccess)
    return FullScreenAdUnits::Refused("LifeCycleState(" + Engine::Enum<FS::LifeCycleState>::Name(_lifeCycleState) +
                                      ") != LifeCycleState.LoadSuccess");
  // The cap is asked for the unit's own SDK placement. The game's placement, stored below, serves
  // only for reports.
  if (PlacementName && !PlacementName->empty() && Sdk::Ads::LevelPlayInterstitialAd::IsPlacementCapped(*PlacementName))
    return FullScreenAdUnits::Refused("IsPlacementCapped(" + *PlacementName + ")");
  // Reached with a show pending only when a load callback has set LoadSuccess again during it; the
  // caller then joins that show.
  if (_showOperation) return _showOperation;
  _showOperation = std::make_shared<SharedAsyncOperation<>>();
  // The routine gets this copy too and later compares it with the member to tell whether its show
  // is still the pending one.
  auto operation = _showOperation;
  _adPlacement = placement.Name();
  _lifeCycleState = FS::LifeCycleState::ShowStart;
  _routines.Start(kShowRoutine, ShowRoutine(_routines.Self(), operation, FakeLoadingSeconds()));
  return operation;
}

// Runs the pause, the SDK show and the tail, but never settles the operation; that is left to the
// callbacks and the watchdog. With a pause of 2 s the SDK show comes at 2.0 s and the completed
// event at 2.3 s.
Engine::Routine LevelPlayInterstitialAdWrapper::ShowRoutine(std::weak_ptr<LevelPlayInterstitialAdWrapper*> self,
                                                            std::shared_ptr<ShowOperation> operation, float seconds) {
  AdEvents::OnInterstitialAdFakeLoadingStartedEvent().Invoke();
  Engine::WaitRealtime fakeLoading{seconds};
  co_await fakeLoading;
  {
    // The handle leads to a pointer and does not own the wrapper. The inner block releases it
    // before the next wait, after which the wrapper must be looked up anew.
    auto alive = self.lock();
    if (!alive) co_return;
    LevelPlayInterstitialAdWrapper& wrapper = **alive;
    // A show that failed during the pause (the player came back to the app) stays over: an ad now
    // would appear after the game has moved on.
    if (wrapper._showOperation != operation || operation->IsComplete()) {
      wrapper._routines.Ended(kShowRoutine);
      co_return;
    }
    AdEvents::OnInterstitialShowStartedEvent().Invoke();
    NotificationCenter::SharedNotificationCenter::Notify("interstitial_started");
    if (wrapper._ad) wrapper._ad->ShowAd(wrapper.PlacementName);
  }
  Engine::WaitRealtime tail{FakeLoadingTailSeconds};
  co_await tail;
  auto alive = self.lock();
  if (!alive) co_return;
  (*alive)->_routines.Ended(kShowRoutine);
  AdEvents::OnInterstitialAdFakeLoadingCompletedEvent().Invoke();
}

// Does nothing when the show is already settled, so it may be called late. The SDK object is kept
// until the next Create or DestroyAd.
void LevelPlayInterstitialAdWrapper::FailShow(const std::string& reason) {
  auto operation = std::exchange(_showOperation, nullptr);
  if (!operation) return;
  _lifeCycleState = FS::LifeCycleState::ShowFail;
  operation->Fail(reason);
  AdEvents::OnInterstitialShowCompletedEvent().Invoke();
}

// A resume at 10.0 s followed by a close at 10.2 s ends as a success, and the close stops this
// routine. Without a close the show fails at 10.5 s, so its caller does not wait forever for a
// callback.
Engine::Routine LevelPlayInterstitialAdWrapper::ResumedRoutine(std::weak_ptr<LevelPlayInterstitialAdWrapper*> self) {
  Engine::WaitRealtime wait{ResumeWatchdogSeconds};
  co_await wait;
  auto alive = self.lock();
  if (!alive) co_return;
  (*alive)->_routines.Ended(kResumedRoutine);
  (*alive)->FailShow("_HandleOnApplicationResumed");
}

void LevelPlayInterstitialAdWrapper::OnAppPause(bool paused) {
  // Only a return to the app with a show open matters. This includes a return during the fake
  // loading, when the SDK has not been asked to show yet.
  if (paused || !_showOperation) return;
  _routines.Start(kResumedRoutine, ResumedRoutine(_routines.Self()));
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
