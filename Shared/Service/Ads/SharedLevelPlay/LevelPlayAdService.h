// The ad facade over the mediation SDK: starts the SDK once at start-up with the user id, the
// consent and privacy metadata and a user segment, runs the pre-start steps (the Amazon start)
// and, after a successful start, the post-start steps (consent pushed to the ad SDKs); starts the
// SDK again after a failure once the network is reachable; turns every impression into an
// ad-revenue event; forwards pause and resume; and hands out the format services.
//
// A failed start is retried at once (once the network is reachable); from the second failure in
// a row on the retry also waits 2^min(n - 1, 6) s of real time first, so a failure the network
// does not explain (a bad app key) cannot spin. A format service that is not bound is stood in
// for by one that does nothing and fails every show.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Platform/Sdk/Ads/LevelPlay.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/ParallelRoutineHandlerChain.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Entity/ParentControl/ParentControlEntity.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/ParentControl/IParentControlService.h"
#include "Shared/Service/Tracking/ITrackingService.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay {

struct UnboundAdFormat;

class LevelPlayAdService final : public IAdService,
                                 public virtual Core::Handler::Routine::Initializable::IInitializable,
                                 public Utilities::ISharedUtility,
                                 public Core::LifeCycle::IApplicationPause {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.LevelPlayAdService";
  static constexpr std::string_view Tag = "LevelPlayAdService";

  LevelPlayAdService();
  ~LevelPlayAdService() override;
  LevelPlayAdService(const LevelPlayAdService&) = delete;
  LevelPlayAdService& operator=(const LevelPlayAdService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  IBannerAd& BannerAd() override;
  IInterstitialAd& InterstitialAd() override;
  IRewardAd& RewardAd() override;
  void LaunchTestSuite() override;
  // True while the SDK is started; each failure report clears it.
  bool IsInitialized() const override { return _isInitialized; }
  // The first call starts the SDK; every call returns the same operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  void OnAppPause(bool paused) override;

  // The segment's gender texts; the genders without one leave the segment's gender unset.
  static const std::map<Entity::ParentControl::Gender, std::string>& GenderMap();
  // Seconds of real time the retry after the n-th failure in a row waits before it starts the
  // SDK again: 0 for the first, then 2^min(n - 1, 6).
  static float ReInitDelaySeconds(int failuresInARow);

 private:
  void SubscribeInitEvents();
  void Init();
  Sdk::Ads::IronSourceSegment BuildSegment() const;
  void OnInitSuccess();
  void OnInitFailed();
  void OnImpressionDataReadyEvent(const std::optional<Sdk::Ads::IronSourceImpressionData>& impression);
  Core::Handler::Routine::ParallelRoutineHandlerChain& PreInitHandler();
  Core::Handler::Routine::ParallelRoutineHandlerChain& PostInitHandler();
  static Engine::Routine TryReInit(std::weak_ptr<LevelPlayAdService*> self, float delaySeconds);

  Entity::Config::IConfig* _config = nullptr;
  Repository::Ump::UsPrivacyStringRepository* _usPrivacyStringRepository = nullptr;
  Tracking::ITrackingService* _trackingService = nullptr;
  IRewardAd* _rewardAd = nullptr;
  IInterstitialAd* _interstitialAd = nullptr;
  IBannerAd* _bannerAd = nullptr;
  ParentControl::IParentControlService* _parentControlService = nullptr;
  bool _isInitialized = false;
  std::unique_ptr<Core::Handler::Routine::ParallelRoutineHandlerChain> _preInitHandler;
  std::unique_ptr<Core::Handler::Routine::ParallelRoutineHandlerChain> _postInitHandler;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
  int _failuresInARow = 0;
  Engine::Event<const std::optional<Sdk::Ads::IronSourceImpressionData>&>::Subscription _impressionSubscription;
  Engine::Event<const Sdk::Ads::LevelPlayConfiguration&>::Subscription _initSuccessSubscription;
  Engine::Event<const Sdk::Ads::LevelPlayInitError&>::Subscription _initFailedSubscription;
  // Stands in for the format services that are not bound.
  std::unique_ptr<UnboundAdFormat> _unbound;
  // Retries that come after the service is gone find it empty.
  std::shared_ptr<LevelPlayAdService*> _self;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay
