// The rewarded format over the mediation SDK: keeps its ad units (the remote list when unlocked,
// else the app configuration's one unit) loaded in the background once the loop is started, and
// shows the ready unit with the highest revenue. A load state retries, rebuilds and reloads the
// units on every 150th frame while the SDK is started and the network reachable; a show state
// waits for the pending show to end, then posts "rewarded_completed".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Repository/Ads/MultipleRewardedAdsConfigRepository.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/Ads/IRewardAd.h"
#include "Shared/Service/Ads/IRewardedAdFailMessageResolver.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/ApsRewardFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/LevelPlayRewardAdWrapper.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {

using RewardWrappers = std::vector<std::unique_ptr<LevelPlayRewardAdWrapper>>;

class LevelPlayRewardAdService final : public Core::LifeCycle::IFrameUpdate,
                                       public IRewardAd,
                                       public virtual Core::Handler::Routine::Initializable::IInitializable,
                                       public Utilities::ISharedUtility,
                                       public Utilities::ISharedLogTag,
                                       public Core::LifeCycle::IApplicationPause {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.RV.LevelPlayRewardAdService";
  // The load state acts on frames whose count is a multiple of this.
  static constexpr int LoadFrameInterval = 150;

  class IState;
  // What the two states share.
  struct StateData {
    IAdService* AdService = nullptr;
    RewardWrappers* Wrappers = nullptr;
    IState* LoadState = nullptr;
    IState* ShowState = nullptr;
    IState* CurrentState = nullptr;
    LevelPlayRewardAdWrapper* DisplayedWrapper = nullptr;
    std::shared_ptr<Core::Async::IAsyncOperation<RewardedAdOperation>> ShowOperation;
  };
  class IState {
   public:
    virtual ~IState() = default;
    // The state for the next frame.
    virtual IState* Update(StateData& data) = 0;
  };
  class LoadState final : public IState {
   public:
    IState* Update(StateData& data) override;
  };
  class ShowState final : public IState {
   public:
    IState* Update(StateData& data) override;
  };

  LevelPlayRewardAdService();
  ~LevelPlayRewardAdService() override;
  LevelPlayRewardAdService(const LevelPlayRewardAdService&) = delete;
  LevelPlayRewardAdService& operator=(const LevelPlayRewardAdService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  void StartLoadLoop() override;
  std::shared_ptr<Core::Async::IAsyncOperation<RewardedAdOperation>> Show(const IAdPlacement& placement) override;
  bool IsInitialized() const override { return _isInitialized; }
  // Builds the units at once; never waits for the SDK (loading does). Later calls return the
  // first operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  void Update() override;
  void OnAppPause(bool paused) override;
  std::string LogTag() const override { return "[Ad,LevelPlay,Reward]"; }

  // The injected resolver, else the fixed texts.
  IRewardedAdFailMessageResolver& FailMessageResolver();
  Core::Handler::Async::IAsyncHandler<std::string>* ApsRewardedFetcher() const;

  // The units in list order, and the state data (none before Initialize).
  const RewardWrappers& Wrappers() const { return _rewardWrappers; }
  const StateData* Data() const { return _stateData.get(); }

 private:
  void CreateWrappers();

  IAdService* _adService = nullptr;
  Entity::Config::IConfig* _config = nullptr;
  Repository::Ads::MultipleRewardedAdsConfigRepository* _multipleRewardedAdsConfigRepository = nullptr;
  IRewardedAdFailMessageResolver* _failMessageResolver = nullptr;
  IApsRewardFetcher* _apsRewardFetcher = nullptr;
  RewardWrappers _rewardWrappers;
  bool _isRunning = false;
  bool _isInitialized = false;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _initOperation;
  std::unique_ptr<StateData> _stateData;
  LoadState _loadState;
  ShowState _showState;
  std::unique_ptr<IRewardedAdFailMessageResolver> _fallbackResolver;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::RV
