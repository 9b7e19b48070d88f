// The bottom banner over the mediation SDK. A load waits for the SDK's start, then reads the
// remote banner list: locked (or absent), one banner of the app configuration's unit that the SDK
// shows on load and refreshes by itself; unlocked, one banner per listed unit with the SDK's
// refresh paused, which a small state machine loads on every 90th frame while online, showing the
// loaded unit with the strictly highest revenue for "refresh_rate" seconds of real time before it
// chooses again. Between a load and the next DestroyBanner further loads do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Core/Validator/ValidatorChain.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Repository/Ads/MultipleBannerAdsConfigRepository.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/Ads/IBannerAd.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/ApsBannerFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/Extensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/LevelPlayBannerWrapper.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

class LevelPlayBannerAdService final : public IBannerAd,
                                       public virtual Core::Handler::Routine::Initializable::IInitializable,
                                       public Utilities::ISharedUtility,
                                       public Core::LifeCycle::IFrameUpdate,
                                       public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.Banner.LevelPlayBannerAdService";
  // The rotation acts on frames whose count is a multiple of this.
  static constexpr int FindFrameInterval = 90;
  // The impressions of this format ask for the next refresh's bid.
  static constexpr std::string_view BannerAdFormat = "banner";

  class IState;
  class FindState;
  class MonitorDisplayedAdState;

  // What the rotation's states share.
  class StateData final : public Utilities::ISharedLogTag {
   public:
    std::string LogTag() const override { return "[Ad,LevelPlay,Banner]"; }

    float RefreshRateInSeconds = 0.0f;
    const Banner::BannerWrappers* BannerWrappers = nullptr;
    IState* FindState = nullptr;
    IState* MonitorDisplayedAdState = nullptr;
    LevelPlayBannerWrapper* DisplayedBanner = nullptr;
    float DisplayTtl = 0.0f;

    // None: the state machine is idle.
    IState* CurrentState() const { return _currentState; }
    void SetCurrentState(IState* state) {
      if (_currentState != state) _currentState = state;
    }

   private:
    IState* _currentState = nullptr;
  };

  class IState {
   public:
    virtual ~IState() = default;
    // The state for the next frame.
    virtual IState* Update(StateData& stateData) = 0;
  };
  class FindState final : public IState, public Utilities::ISharedUtility {
   public:
    IState* Update(StateData& stateData) override;
  };
  class MonitorDisplayedAdState final : public IState {
   public:
    IState* Update(StateData& stateData) override;
  };

  LevelPlayBannerAdService();
  ~LevelPlayBannerAdService() override;
  LevelPlayBannerAdService(const LevelPlayBannerAdService&) = delete;
  LevelPlayBannerAdService& operator=(const LevelPlayBannerAdService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  // The banner rules: the stored level has reached the first banner level, and no no-ads period
  // runs.
  bool Validate() override;
  void LoadBanner() override;
  // Also ends a load still waiting for the SDK, so nothing it would have built appears later.
  void DestroyBanner() override;
  bool IsInitialized() const override { return _isInitialized; }
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  void Update() override;
  std::string LogTag() const override { return "[Ad,LevelPlay,Banner]"; }

  // Bound lazily, found on first use.
  IApsBannerFetcher* ApsBannerFetcher();

  // The units in list order, the rotation's state and the load's operation (none: no load).
  const BannerWrappers& Wrappers() const { return _bannerWrappers; }
  const StateData& Data() const { return _stateData; }
  const std::shared_ptr<Core::Async::IAsyncOperation<>>& LoadOperation() const { return _loadOperation; }

 private:
  void OnImpressionDataReadyEvent(const std::optional<Sdk::Ads::IronSourceImpressionData>& data);
  void BuildSingleUnit();
  void BuildRotation(const Entity::Ads::MultipleBannerAdsConfig& config);
  static Engine::Routine LoadRoutine(std::weak_ptr<LevelPlayBannerAdService*> self);

  IAdService* _adService = nullptr;
  Repository::Ads::MultipleBannerAdsConfigRepository* _multipleBannerAdsConfigRepository = nullptr;
  Entity::Config::IConfig* _config = nullptr;
  std::optional<IApsBannerFetcher*> _apsBannerFetcher;
  std::optional<Core::Validator::ValidatorChain<>> _validator;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _loadOperation;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _initOperation;
  bool _isInitialized = false;
  BannerWrappers _bannerWrappers;
  StateData _stateData;
  std::unique_ptr<FindState> _findState;
  std::unique_ptr<MonitorDisplayedAdState> _monitorDisplayedAdState;
  Engine::Event<const std::optional<Sdk::Ads::IronSourceImpressionData>&>::Subscription _onImpressionDataReadyEvent;
  Engine::RoutineHandle _loadRoutine;
  // Routines that resume after the service is gone find this empty.
  std::shared_ptr<LevelPlayBannerAdService*> _self;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
