// One bottom-banner ad unit of the mediation SDK: makes and rebuilds its SDK object, loads it
// after an Amazon bid (waiting for the bid 5 s of real time at most), shows, hides and pauses it.
// The SDK callbacks only set its state and cached info and report; the banner service acts on
// them. The load's bid wait is the wrapper's own: destroying the SDK object or the wrapper ends it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Platform/Sdk/Ads/LevelPlay.h"
#include "Shared/Entity/Ads/ApsBannerConfig.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/ApsBannerFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/LifeCycleState.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

class LevelPlayBannerWrapper final : public Utilities::ISharedUtility, public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Banner.LevelPlayBannerWrapper";
  // Seconds of real time a load waits for its Amazon bid before it goes out without one.
  static constexpr double BidWaitSeconds = 5.0;
  // Every click is reported under this placement.
  static constexpr std::string_view ClickPlacement = "bottom_banner";

  explicit LevelPlayBannerWrapper(int id);
  ~LevelPlayBannerWrapper() override;
  LevelPlayBannerWrapper(const LevelPlayBannerWrapper&) = delete;
  LevelPlayBannerWrapper& operator=(const LevelPlayBannerWrapper&) = delete;

  std::string LogTag() const override { return "[Ad,LevelPlay,Banner]"; }

  const std::string Id;
  std::string AdUnitId;
  Sdk::Ads::LevelPlayAdSize AdSize = Sdk::Ads::LevelPlayAdSize::CreateAdaptiveAdSize(-1);
  Sdk::Ads::LevelPlayBannerPosition Position = Sdk::Ads::LevelPlayBannerPosition::BottomCenter;
  std::optional<std::string> PlacementName;
  bool DisplayOnLoad = false;
  IApsBannerFetcher* ApsBannerFetcher = nullptr;
  std::optional<Entity::Ads::ApsBannerConfig> ApsBannerConfig;
  // The info of the last successful load; cleared when the banner is shown.
  std::optional<Sdk::Ads::LevelPlayAdInfo> CachedAdInfo;

  bool IsAutoRefreshing() const { return _isAutoRefreshing; }
  LifeCycleState LifecycleLifeCycleState() const { return _lifecycleLifeCycleState; }
  bool HasAd() const { return static_cast<bool>(_ad); }

  // A fresh SDK object with the eight callbacks attached (the old one destroyed first).
  void CreateBannerAd();
  // Reports the load and sends it, after the bid when the unit has a fetcher and a slot.
  void LoadBannerAd();
  void DestroyBannerAd();
  void ShowBannerAd();
  void PauseAutoRefresh();
  void ResumeAutoRefresh();
  void HideBannerAd();
  // While the SDK refreshes the banner itself, each impression asks for the bid its next refresh
  // will carry; the answer is not waited for.
  void OnBannerImpressionDataReadyEvent(const std::optional<Sdk::Ads::IronSourceImpressionData>& data);

  bool RequireCreate() const;
  bool RequireLoad() const { return _lifecycleLifeCycleState == LifeCycleState::Created; }
  bool IsZeroRevenue() const;
  bool IsDisplaying() const;

 private:
  void OnAdLoaded(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error);
  void OnAdClicked(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);

  void StopLoadRoutine();
  static Engine::Routine LoadRoutine(std::weak_ptr<LevelPlayBannerWrapper*> self,
                                     std::shared_ptr<Core::Async::IAsyncOperation<>> bid, double deadline);

  std::unique_ptr<Sdk::Ads::ILevelPlayBannerAd> _ad;
  bool _isAutoRefreshing = true;
  LifeCycleState _lifecycleLifeCycleState = LifeCycleState::None;
  Engine::RoutineHandle _loadRoutine;
  // Routines that resume after the wrapper is gone find this empty.
  std::shared_ptr<LevelPlayBannerWrapper*> _self;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
