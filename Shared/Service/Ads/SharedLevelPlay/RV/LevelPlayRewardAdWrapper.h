// One rewarded ad unit of the mediation SDK: makes and rebuilds its SDK object, loads it (after an
// Amazon bid when the unit has a slot), shows it and settles the show once the ad is closed, or
// once the app is back in front without a close. Load failures push the next rebuild back
// 2^min(n, 6) s on the scaled clock. The routines it starts are its own: destroying or rebuilding
// the SDK object stops them, and none outlives the wrapper.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Ads/LevelPlay.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Service/Ads/IAdPlacement.h"
#include "Shared/Service/Ads/IRewardedAdFailMessageResolver.h"
#include "Shared/Service/Ads/RewardedAdOperation.h"
#include "Shared/Service/Ads/SharedLevelPlay/FullScreenAdUnits.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/LifeCycleState.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "Shared/Utils/TimeOut.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {

class LevelPlayRewardAdWrapper final : public Utilities::ISharedUtility, public Utilities::ISharedLogTag {
 public:
  using ShowOperation = Core::Async::IAsyncOperation<RewardedAdOperation>;

  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.RV.LevelPlayRewardAdWrapper";
  static constexpr float RetryPowerValue = LoadBackOff::RetryPowerValue;
  static constexpr float MaxRetryCountValue = LoadBackOff::MaxRetryCountValue;
  // Seconds of real time a load waits for its Amazon bid before it goes out without one.
  static constexpr float BidWaitSeconds = 5.0f;
  // Seconds of real time after a resume without a close before the show is settled.
  static constexpr float ResumeWatchdogSeconds = 1.0f;

  // Already successful, holding a 30-second time-out; kept for callers that want a finished load.
  static const std::shared_ptr<Core::Async::IAsyncOperation<Utils::TimeOut>>& AlwaysSuccessLoadOperation();

  explicit LevelPlayRewardAdWrapper(std::string id);
  ~LevelPlayRewardAdWrapper() override;
  LevelPlayRewardAdWrapper(const LevelPlayRewardAdWrapper&) = delete;
  LevelPlayRewardAdWrapper& operator=(const LevelPlayRewardAdWrapper&) = delete;

  std::string LogTag() const override { return "[Ad,LevelPlay,Reward]"; }

  std::string Id;
  std::string AdUnitId;
  std::optional<std::string> PlacementName;
  IRewardedAdFailMessageResolver* FailMessageResolver = nullptr;
  Core::Handler::Async::IAsyncHandler<std::string>* ApsRewardedFetcher = nullptr;
  std::optional<std::string> ApsSlotId;
  std::optional<Sdk::Ads::LevelPlayAdInfo> CachedAdInfo;

  RV::LifeCycleState LifeCycleState() const { return _lifeCycleState; }
  // Seconds of the scaled clock from which the next rebuild may happen.
  float NextRetryTimestamp() const { return _backOff.NextRetryTimestamp(); }
  int RetryCount() const { return _backOff.RetryCount(); }
  bool HasPendingShow() const { return static_cast<bool>(_showOperation); }

  // A new SDK object with the eight callbacks attached (the old one destroyed first).
  void Create();
  // Only in Created: starts the load, after the bid when the unit has an Amazon slot.
  void LoadAd();
  std::shared_ptr<ShowOperation> ShowAd(const IAdPlacement& placement);
  void DestroyAd();
  void OnAppPause(bool paused);

  bool RequireCreate() const;
  bool CouldCreate() const { return _backOff.CouldRetry(); }
  bool RequireLoad() const { return _lifeCycleState == RV::LifeCycleState::Created; }
  bool IsAdReady() const;
  bool ContainsZeroRevenue() const;

 private:
  void OnAdLoaded(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error);
  void OnAdDisplayed(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdDisplayFailed(const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>& infoError);
  void OnAdRewarded(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdClicked(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdClosed(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdInfoChanged(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);

  // Asks the SDK object to load and reports it.
  void SendLoad();
  // Settles the pending show as the reward says, with `failReason` when there was none.
  void SettleShow(const char* failReason);

  static Engine::Routine LoadRoutine(std::weak_ptr<LevelPlayRewardAdWrapper*> self,
                                     std::shared_ptr<Core::Async::IAsyncOperation<>> bid);
  static Engine::Routine DelayedCloseRoutine(std::weak_ptr<LevelPlayRewardAdWrapper*> self);
  static Engine::Routine ResumedRoutine(std::weak_ptr<LevelPlayRewardAdWrapper*> self, float seconds);

  std::unique_ptr<Sdk::Ads::LevelPlayRewardedAd> _ad;
  // The placement of the current or last show; none before the first.
  std::optional<std::string> _placement;
  std::shared_ptr<Core::Async::SharedAsyncOperation<RewardedAdOperation>> _showOperation;
  RV::LifeCycleState _lifeCycleState = RV::LifeCycleState::Initialized;
  LoadBackOff _backOff;
  enum RoutineSlot : std::size_t { kLoadRoutine, kCloseRoutine, kResumedRoutine, kRoutineSlots };
  UnitRoutines<LevelPlayRewardAdWrapper, kRoutineSlots> _routines{this};
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::RV
