/*
 * Moves one banner unit through creation, loading and display. Each step sets the state first and
 * then calls the SDK, whose callbacks record the outcome in the state and CachedAdInfo. The
 * service polls these two to decide on the next step, so nothing here retries by itself. A load
 * may first wait in a routine for a bid, and that routine must be stopped before the ad object is
 * replaced or destroyed.
 */
#include "Shared/Service/Ads/SharedLevelPlay/Banner/LevelPlayBannerWrapper.h"

#include <utility>

#include "Platform/Engine/Time.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClickedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadSucceededParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

using Core::Async::IAsyncOperation;
using Schedule::SharedRoutineServiceExtensions;
using Sdk::Ads::LevelPlayAdInfo;
using Tracking::TrackingUtility;
namespace Events = Tracking::TrackingEvent;

LevelPlayBannerWrapper::LevelPlayBannerWrapper(int id)
    : Id(std::to_string(id)), _self(std::make_shared<LevelPlayBannerWrapper*>(this)) {}

LevelPlayBannerWrapper::~LevelPlayBannerWrapper() { StopLoadRoutine(); }

void LevelPlayBannerWrapper::StopLoadRoutine() {
  if (_loadRoutine) SharedRoutineServiceExtensions::StopSharedRoutine(_loadRoutine);
  _loadRoutine.Reset();
}

// These three states end a round, so the next one needs a new SDK object. The others are still
// under way: Created waits for a load, LoadSuccess for being shown, LoadStart and DisplayStart for
// a callback.
bool LevelPlayBannerWrapper::RequireCreate() const {
  switch (_lifecycleLifeCycleState) {
    case LifeCycleState::LoadFailed:
    case LifeCycleState::DisplaySuccess:
    case LifeCycleState::DisplayFailed:
      return true;
    default:
      return false;
  }
}

bool LevelPlayBannerWrapper::IsZeroRevenue() const {
  // Without cached info the answer is false, so a unit still loading is not taken for a worthless
  // one.
  return CachedAdInfo && LevelPlayAdInfoExtensions::FixedRevenue(CachedAdInfo) == 0.0;
}

bool LevelPlayBannerWrapper::IsDisplaying() const {
  return _lifecycleLifeCycleState == LifeCycleState::DisplayStart ||
         _lifecycleLifeCycleState == LifeCycleState::DisplaySuccess;
}

void LevelPlayBannerWrapper::CreateBannerAd() {
  if (_ad) DestroyBannerAd();
  // Set after the teardown, which puts the state back to None; the other way round RequireLoad
  // would not see the rebuilt unit.
  _lifecycleLifeCycleState = LifeCycleState::Created;
  _ad = std::make_unique<Sdk::Ads::LevelPlayBannerAd>(AdUnitId, AdSize, Position, PlacementName, DisplayOnLoad,
                                                      /*respectSafeArea=*/false);
  // The ad object dies with the wrapper and raises nothing once destroyed, so `this` stays valid.
  _ad->OnAdLoaded.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdLoaded(info); });
  _ad->OnAdLoadFailed.Subscribe(
      [this](const std::optional<Sdk::Ads::LevelPlayAdError>& error) { OnAdLoadFailed(error); });
  _ad->OnAdClicked.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdClicked(info); });
  _ad->OnAdDisplayed.Subscribe(
      [this](const std::optional<LevelPlayAdInfo>&) { _lifecycleLifeCycleState = LifeCycleState::DisplaySuccess; });
  _ad->OnAdDisplayFailed.Subscribe([this](const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>&) {
    _lifecycleLifeCycleState = LifeCycleState::DisplayFailed;
  });
  _ad->OnAdExpanded.Subscribe([](const std::optional<LevelPlayAdInfo>&) {});
  _ad->OnAdCollapsed.Subscribe([](const std::optional<LevelPlayAdInfo>&) {});
  _ad->OnAdLeftApplication.Subscribe([](const std::optional<LevelPlayAdInfo>&) {});
}

void LevelPlayBannerWrapper::LoadBannerAd() {
  TrackingUtility::Track(Events::AdLoadParams::BannerAdLoadParams());
  // Drops the previous load's revenue, so the unit cannot be chosen for an ad it no longer has.
  CachedAdInfo.reset();
  _lifecycleLifeCycleState = LifeCycleState::LoadStart;
  // A load started again supersedes the one still waiting for its bid.
  StopLoadRoutine();
  // With no bid to ask for, the load goes out directly.
  if (!ApsBannerFetcher || !ApsBannerConfig) {
    if (_ad) _ad->LoadAd();
    return;
  }
  // The deadline is a fixed point in real time, so a paused game does not stretch it: a load
  // started at 12.0 goes out by the first check at or after 17.0.
  const double deadline = Engine::Time::realtimeSinceStartupAsDouble() + BidWaitSeconds;
  _loadRoutine = SharedRoutineServiceExtensions::StartSharedRoutine(
      LoadRoutine(_self, ApsBannerFetcher->Handle(*ApsBannerConfig), deadline));
}

// The bid and the deadline are taken by value, since the routine outlives the call that started
// it. The wrapper is reached through a weak reference, locked only after the wait.
Engine::Routine LevelPlayBannerWrapper::LoadRoutine(std::weak_ptr<LevelPlayBannerWrapper*> self,
                                                    std::shared_ptr<IAsyncOperation<>> bid, double deadline) {
  // Whatever the bid's outcome the load goes out.
  Engine::WaitUntil answered{[bid, deadline] {
    // A null bid counts as answered, and completion is tested without asking for success, so a
    // failed bid releases the load too.
    return !bid || bid->IsComplete() || Engine::Time::realtimeSinceStartupAsDouble() >= deadline;
  }};
  co_await answered;
  auto alive = self.lock();
  if (!alive) co_return;
  LevelPlayBannerWrapper& wrapper = **alive;
  // The wait is over, so the handle is dropped and a later StopLoadRoutine finds nothing to stop.
  wrapper._loadRoutine.Reset();
  if (wrapper._ad) wrapper._ad->LoadAd();
}

void LevelPlayBannerWrapper::DestroyBannerAd() {
  // Stopped first, so a bid answered later cannot send a load for an ad that was torn down or for
  // its successor.
  StopLoadRoutine();
  if (_ad) _ad->DestroyAd();
  _ad.reset();
  CachedAdInfo.reset();
  _lifecycleLifeCycleState = LifeCycleState::None;
}

void LevelPlayBannerWrapper::ShowBannerAd() {
  // Takes the unit out of the next revenue comparison: what was loaded is now being used up.
  CachedAdInfo.reset();
  // Set before the SDK call, so a display callback raised during it is not overwritten.
  _lifecycleLifeCycleState = LifeCycleState::DisplayStart;
  if (_ad) _ad->ShowAd();
}

void LevelPlayBannerWrapper::PauseAutoRefresh() {
  // The flag is kept even when there is no ad object, because the impression handler reads it.
  _isAutoRefreshing = false;
  if (_ad) _ad->PauseAutoRefresh();
}

void LevelPlayBannerWrapper::ResumeAutoRefresh() {
  _isAutoRefreshing = true;
  if (_ad) _ad->ResumeAutoRefresh();
}

void LevelPlayBannerWrapper::HideBannerAd() {
  if (_ad) _ad->HideAd();
}

void LevelPlayBannerWrapper::OnBannerImpressionDataReadyEvent(
    const std::optional<Sdk::Ads::IronSourceImpressionData>&) {
  if (!_isAutoRefreshing || !ApsBannerFetcher || !ApsBannerConfig) return;
  ApsBannerFetcher->Handle(*ApsBannerConfig);
}

void LevelPlayBannerWrapper::OnAdLoaded(const std::optional<LevelPlayAdInfo>& adInfo) {
  // A load reported without info has no revenue to compare, so it is treated as failed and no
  // success is tracked. In a rotation, RequireCreate then has the unit rebuilt.
  if (!adInfo) {
    CachedAdInfo.reset();
    _lifecycleLifeCycleState = LifeCycleState::LoadFailed;
    return;
  }
  TrackingUtility::Track(Events::AdLoadSucceededParams::Banner(adInfo->AdUnitName, adInfo->AdUnitId));
  CachedAdInfo = adInfo;
  _lifecycleLifeCycleState = LifeCycleState::LoadSuccess;
}

void LevelPlayBannerWrapper::OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error) {
  CachedAdInfo.reset();
  _lifecycleLifeCycleState = LifeCycleState::LoadFailed;
  // The SDK's record has no null message: an empty one stands for it.
  const bool hasMessage = error && !error->ErrorMessage.empty();
  // Gaps are filled with fixed texts. A null error is reported as "1989" with "error is null"; an
  // error with code 5 and no message keeps "5" but gets the same text.
  TrackingUtility::Track(Events::AdLoadFailedParams::Banner(
      error ? std::to_string(error->ErrorCode) : std::string("1989"),
      hasMessage ? error->ErrorMessage : std::string("error is null"), std::string("null"),
      error && !error->AdUnitId.empty() ? error->AdUnitId : std::string("null")));
}

void LevelPlayBannerWrapper::OnAdClicked(const std::optional<LevelPlayAdInfo>& adInfo) {
  // A click is only reported and leaves the state alone; without info the name and id are passed
  // as absent.
  TrackingUtility::Track(Events::AdClickedParams::Banner(
      std::string(ClickPlacement), adInfo ? std::optional<std::string>(adInfo->AdUnitName) : std::nullopt,
      adInfo ? std::optional<std::string>(adInfo->AdUnitId) : std::nullopt));
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
