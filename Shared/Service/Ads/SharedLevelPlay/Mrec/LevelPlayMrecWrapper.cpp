/*
 * Takes one rectangle ad through create, load, show, hide and destroy, and records the latest step
 * in _state. CreateAd builds the SDK object and hooks its callbacks; LoadAd then either loads at
 * once or starts LoadRoutine, which waits for the bid and ends in SendLoad. A position change goes
 * through CreateAd again and leaves the new object unloaded, so the caller has to follow with
 * LoadAd. One load routine at most is kept, in _loadCoroutine; a new load and destruction both
 * stop it.
 */
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/LevelPlayMrecWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Platform/Engine/Time.h"
#include "Shared/Service/Aps/ApsBid.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClickedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadSucceededParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

using Core::Async::IAsyncOperation;
using Schedule::SharedRoutineServiceExtensions;
using Sdk::Ads::LevelPlayAdInfo;
using Tracking::TrackingUtility;
namespace Events = Tracking::TrackingEvent;

// Creates no SDK object: HasAd stays false until CreateAd, and loads, shows and hides before that
// reach no ad.
LevelPlayMrecWrapper::LevelPlayMrecWrapper(std::string id, Engine::Vector2 position, std::string adUnitId,
                                           std::string placementName)
    : Id(std::move(id)),
      Position(position),
      AdUnitId(std::move(adUnitId)),
      PlacementName(std::move(placementName)),
      _self(std::make_shared<LevelPlayMrecWrapper*>(this)) {}

LevelPlayMrecWrapper::~LevelPlayMrecWrapper() { StopLoadRoutine(); }

bool LevelPlayMrecWrapper::Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The tolerance grows with the values: at 100 it is 0.0001, so 100 and 100.00005 match while 100
  // and 100.001 do not. The subnormal floor is for two zeros, where the scaled tolerance is 0 and
  // the strict comparison 0 < 0 would call them different.
  return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

void LevelPlayMrecWrapper::StopLoadRoutine() {
  if (_loadCoroutine) SharedRoutineServiceExtensions::StopSharedRoutine(_loadCoroutine);
  // Emptied so that a later stop does not act on the same routine again.
  _loadCoroutine.Reset();
}

void LevelPlayMrecWrapper::CreateAd() {
  // Has to come first: it leaves the state at None and cancels a pending bid wait, which would
  // otherwise send its load to the new object.
  if (_ad) DestroyAd();
  _state = MrecLifeCycleState::Created;
  // The position is fixed at construction, which is why a move needs a new object.
  _ad = std::make_unique<Sdk::Ads::LevelPlayBannerAd>(AdUnitId, Sdk::Ads::LevelPlayAdSize::MEDIUM_RECTANGLE,
                                                      Sdk::Ads::LevelPlayBannerPosition(Position), PlacementName,
                                                      /*displayOnLoad=*/false, /*respectSafeArea=*/false);
  // The ad object dies with the wrapper and raises nothing once destroyed, so `this` stays valid.
  _ad->OnAdLoaded.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdLoaded(info); });
  _ad->OnAdLoadFailed.Subscribe(
      [this](const std::optional<Sdk::Ads::LevelPlayAdError>& error) { OnAdLoadFailed(error); });
  _ad->OnAdClicked.Subscribe([this](const std::optional<LevelPlayAdInfo>& info) { OnAdClicked(info); });
  _ad->OnAdDisplayed.Subscribe(
      [this](const std::optional<LevelPlayAdInfo>&) { _state = MrecLifeCycleState::DisplaySuccess; });
  _ad->OnAdDisplayFailed.Subscribe([this](const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>&) {
    _state = MrecLifeCycleState::DisplayFailed;
  });
  // These three events change neither the state nor the tracking.
  _ad->OnAdExpanded.Subscribe([](const std::optional<LevelPlayAdInfo>&) {});
  _ad->OnAdCollapsed.Subscribe([](const std::optional<LevelPlayAdInfo>&) {});
  _ad->OnAdLeftApplication.Subscribe([](const std::optional<LevelPlayAdInfo>&) {});
}

void LevelPlayMrecWrapper::LoadAd() {
  TrackingUtility::Track(Events::AdLoadParams::MrecAdLoadParams());
  _state = MrecLifeCycleState::LoadStart;
  // Drops the wait of an earlier load, so two quick calls do not end in two SDK loads.
  StopLoadRoutine();
  if (!ApsFetcher) {
    SendLoad();
    return;
  }
  _loadCoroutine = SharedRoutineServiceExtensions::StartSharedRoutine(
      LoadRoutine(_self, ApsFetcher->Handle(ApsSlotId.value_or(std::string()))));
}

void LevelPlayMrecWrapper::SendLoad() {
  if (_ad) _ad->LoadAd();
}

Engine::Routine LevelPlayMrecWrapper::LoadRoutine(std::weak_ptr<LevelPlayMrecWrapper*> self,
                                                  std::shared_ptr<IAsyncOperation<>> bid) {
  // Whatever the bid's outcome the load goes out.
  Engine::WaitUntil answered = Aps::ApsBid::WaitForBid(std::move(bid), BidWaitSeconds);
  co_await answered;
  // The routine is static and holds only a weak handle, because the wrapper may be destroyed
  // during the wait. The stored handle is cleared before the load, as this routine is about to
  // end.
  if (auto alive = self.lock()) {
    (*alive)->_loadCoroutine.Reset();
    (*alive)->SendLoad();
  }
}

void LevelPlayMrecWrapper::ShowAd() {
  // Records the request, even without an ad object; the display callbacks later replace it with
  // the outcome.
  _state = MrecLifeCycleState::DisplayStart;
  if (_ad) _ad->ShowAd();
}

void LevelPlayMrecWrapper::HideAd() {
  if (_ad) _ad->HideAd();
  _state = MrecLifeCycleState::Hidden;
}

void LevelPlayMrecWrapper::DestroyAd() {
  StopLoadRoutine();
  if (_ad) _ad->DestroyAd();
  _ad.reset();
  _state = MrecLifeCycleState::None;
}

bool LevelPlayMrecWrapper::CreateIfPositionChanged(Engine::Vector2 position) {
  // Compared with the constructor's position on the first call, so the first object has to come
  // from a direct CreateAd when the position is unchanged.
  if (Approximately(Position.x, position.x) && Approximately(Position.y, position.y)) return false;
  Position = position;
  CreateAd();
  return true;
}

void LevelPlayMrecWrapper::OnBannerImpressionDataReadyEvent(const std::optional<Sdk::Ads::IronSourceImpressionData>&) {
  // The returned operation is dropped: nothing waits for this bid, and a load in progress is left
  // alone.
  if (ApsFetcher && ApsSlotId && !ApsSlotId->empty()) ApsFetcher->Handle(*ApsSlotId);
}

void LevelPlayMrecWrapper::OnAdLoaded(const std::optional<LevelPlayAdInfo>& adInfo) {
  // A load reported without info counts as failed and is not tracked.
  if (!adInfo) {
    _state = MrecLifeCycleState::LoadFailed;
    return;
  }
  TrackingUtility::Track(Events::AdLoadSucceededParams::Banner(adInfo->AdUnitName, adInfo->AdUnitId));
  _state = MrecLifeCycleState::LoadSuccess;
}

void LevelPlayMrecWrapper::OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error) {
  _state = MrecLifeCycleState::LoadFailed;
  TrackingUtility::Track(
      Events::AdLoadFailedParams::Banner(error ? std::to_string(error->ErrorCode) : std::string("1989"),
                                         error ? error->ErrorMessage : std::string("error is null"),
                                         std::string("null"), error ? error->AdUnitId : std::string("null")));
}

void LevelPlayMrecWrapper::OnAdClicked(const std::optional<LevelPlayAdInfo>& adInfo) {
  TrackingUtility::Track(Events::AdClickedParams::Banner(PlacementName,
                                                         adInfo ? std::optional(adInfo->AdUnitName) : std::nullopt,
                                                         adInfo ? std::optional(adInfo->AdUnitId) : std::nullopt));
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec
