// One interstitial ad unit of the mediation SDK: makes and rebuilds its SDK object, loads it
// (after an Amazon bid, waited for at most 5 s of real time, when the unit has slots), and shows
// it after a fake-loading pause of real time. A close settles the show at once; a return to the
// app without a close fails it half a second later. Load failures push the next rebuild back
// 2^min(n, 6) s on the scaled clock. The routines it starts are its own and none outlives it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Ads/LevelPlay.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Async/IAsyncHandler.h"
#include "Shared/Entity/Ads/ApsInterstitialConfig.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "Shared/Service/Ads/IAdPlacement.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/LifeCycleState.h"
#include "Shared/Service/Ads/SharedLevelPlay/FullScreenAdUnits.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

class LevelPlayInterstitialAdWrapper final : public Utilities::ISharedUtility, public Utilities::ISharedLogTag {
 public:
  using ShowOperation = Core::Async::IAsyncOperation<>;

  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.FS.LevelPlayInterstitialAdWrapper";
  static constexpr float RetryPowerValue = LoadBackOff::RetryPowerValue;
  static constexpr float MaxRetryCountValue = LoadBackOff::MaxRetryCountValue;
  // Seconds of real time a load waits for its Amazon bid before it goes out without one.
  static constexpr float BidWaitSeconds = 5.0f;
  // Seconds of real time after a resume without a close before the show fails.
  static constexpr float ResumeWatchdogSeconds = 0.5f;
  // Seconds of real time between the SDK show and the end of the fake loading.
  static constexpr float FakeLoadingTailSeconds = 0.3f;

  LevelPlayInterstitialAdWrapper(std::string id, float fakeLoadingTime);
  ~LevelPlayInterstitialAdWrapper() override;
  LevelPlayInterstitialAdWrapper(const LevelPlayInterstitialAdWrapper&) = delete;
  LevelPlayInterstitialAdWrapper& operator=(const LevelPlayInterstitialAdWrapper&) = delete;

  std::string LogTag() const override { return "[Ad,LevelPlay,Interstitial]"; }

  std::string Id;
  std::string UnitId;
  std::optional<std::string> PlacementName;
  Core::Handler::Async::IAsyncHandler<Entity::Ads::ApsInterstitialConfig>* ApsFetcher = nullptr;
  std::optional<Entity::Ads::ApsInterstitialConfig> ApsInterstitialConfig;
  std::optional<Sdk::Ads::LevelPlayAdInfo> CachedAdInfo;
  Repository::Ads::AdsBreakConfigRepository* AdsBreakConfigRepository = nullptr;

  FS::LifeCycleState LifeCycleState() const { return _lifeCycleState; }
  float FakeLoadingTime() const { return _fakeLoadingTime; }
  // Seconds of the scaled clock from which the next rebuild may happen.
  float NextRetryTimestamp() const { return _backOff.NextRetryTimestamp(); }
  int RetryCount() const { return _backOff.RetryCount(); }
  bool CouldCreate() const { return _backOff.CouldRetry(); }
  bool HasPendingShow() const { return static_cast<bool>(_showOperation); }

  // A new SDK object with the seven callbacks attached (the old one destroyed first).
  void Create();
  // Only in Created: reports the load, then asks the SDK, after the bid when the unit has slots.
  void LoadAd();
  // Starts the fake loading and then the SDK show; a refusal is an operation already failed.
  std::shared_ptr<ShowOperation> ShowAd(const IAdPlacement& placement);
  // Leaves no live SDK object: the unit reads not ready until the next Create.
  void DestroyAd();
  void OnAppPause(bool paused);

  // The SDK object is there and ready.
  bool IsAdReady() const;
  bool IsZeroRevenueAd() const;

 private:
  void OnAdLoaded(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error);
  void OnAdDisplayed(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdDisplayFailed(const std::optional<Sdk::Ads::LevelPlayAdDisplayInfoError>& infoError);
  void OnAdClicked(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdClosed(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdInfoChanged(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);

  // The placement reported for a callback: the current or last show's, "null" before any.
  std::string ReportedPlacement() const { return _adPlacement.value_or("null"); }
  // The seconds of real time the fake loading lasts: the ad break's when it is unlocked.
  float FakeLoadingSeconds() const;
  // Fails the pending show, if any, and tells the listeners the show is over.
  void FailShow(const std::string& reason);

  static Engine::Routine LoadRoutine(std::weak_ptr<LevelPlayInterstitialAdWrapper*> self,
                                     std::shared_ptr<Core::Async::IAsyncOperation<>> bid);
  static Engine::Routine ShowRoutine(std::weak_ptr<LevelPlayInterstitialAdWrapper*> self,
                                     std::shared_ptr<ShowOperation> operation, float seconds);
  static Engine::Routine ResumedRoutine(std::weak_ptr<LevelPlayInterstitialAdWrapper*> self);

  FS::LifeCycleState _lifeCycleState = FS::LifeCycleState::Created;
  std::unique_ptr<Sdk::Ads::LevelPlayInterstitialAd> _ad;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _showOperation;
  // The placement of the current or last show, by name; none before the first.
  std::optional<std::string> _adPlacement;
  LoadBackOff _backOff;
  float _fakeLoadingTime;
  enum RoutineSlot : std::size_t { kLoadRoutine, kShowRoutine, kResumedRoutine, kRoutineSlots };
  UnitRoutines<LevelPlayInterstitialAdWrapper, kRoutineSlots> _routines{this};
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
