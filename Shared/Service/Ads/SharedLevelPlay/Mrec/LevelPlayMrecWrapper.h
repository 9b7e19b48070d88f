// One MREC placement's ad: a medium rectangle of the mediation SDK at a fixed screen position in
// dp. It is re-created only when the position changes, loads after an Amazon bid when a fetcher is
// set (waiting 5 s of real time at most), and its SDK callbacks only set its state and track.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Platform/Sdk/Ads/LevelPlay.h"
#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/ApsMrecFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/MrecLifeCycleState.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

class LevelPlayMrecWrapper final : public Utilities::ISharedUtility, public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Mrec.LevelPlayMrecWrapper";
  // Seconds of real time a load waits for its Amazon bid before it goes out without one.
  static constexpr float BidWaitSeconds = 5.0f;

  LevelPlayMrecWrapper(std::string id, Engine::Vector2 position, std::string adUnitId, std::string placementName);
  ~LevelPlayMrecWrapper() override;
  LevelPlayMrecWrapper(const LevelPlayMrecWrapper&) = delete;
  LevelPlayMrecWrapper& operator=(const LevelPlayMrecWrapper&) = delete;

  std::string LogTag() const override { return "[Ad,LevelPlay,Mrec]"; }

  const std::string Id;
  Engine::Vector2 Position;
  std::string AdUnitId;
  std::string PlacementName;
  IApsMrecFetcher* ApsFetcher = nullptr;
  std::optional<std::string> ApsSlotId;

  MrecLifeCycleState State() const { return _state; }
  bool HasAd() const { return static_cast<bool>(_ad); }

  // A new SDK object at Position with the eight callbacks attached (the old one destroyed first).
  void CreateAd();
  // Tracks the load, then loads after the bid when there is a fetcher.
  void LoadAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();
  // False when both coordinates are approximately the current ones; else moves and re-creates.
  bool CreateIfPositionChanged(Engine::Vector2 position);
  // Asks for a fresh bid for the SDK's next refresh; nothing subscribes it to impressions.
  void OnBannerImpressionDataReadyEvent(const std::optional<Sdk::Ads::IronSourceImpressionData>& data);

  // |b - a| below a millionth of the larger magnitude, or below eight smallest subnormal floats.
  static bool Approximately(float a, float b);

 private:
  void OnAdLoaded(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void OnAdLoadFailed(const std::optional<Sdk::Ads::LevelPlayAdError>& error);
  void OnAdClicked(const std::optional<Sdk::Ads::LevelPlayAdInfo>& adInfo);
  void SendLoad();
  void StopLoadRoutine();

  static Engine::Routine LoadRoutine(std::weak_ptr<LevelPlayMrecWrapper*> self,
                                     std::shared_ptr<Core::Async::IAsyncOperation<>> bid);

  std::unique_ptr<Sdk::Ads::ILevelPlayBannerAd> _ad;
  MrecLifeCycleState _state = MrecLifeCycleState::None;
  Engine::RoutineHandle _loadCoroutine;
  // Routines that resume after the wrapper is gone find this empty.
  std::shared_ptr<LevelPlayMrecWrapper*> _self;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec
