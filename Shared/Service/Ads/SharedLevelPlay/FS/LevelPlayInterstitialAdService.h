// The interstitial format over the mediation SDK: keeps its ad units (the remote list when
// unlocked, else the app configuration's one unit) loaded in the background, and shows the ready
// unit with the highest revenue once the game's placement rules allow it. A load state retries,
// rebuilds and reloads the units on every 120th frame while the SDK is started and the network
// reachable; a show state waits for the pending show to end, posts "interstitial_completed" and
// keeps the close time for the game's interval rule.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Async/AsyncHandlerChain.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Core/Validator/ValidatorChain.h"
#include "Shared/Entity/Config/Config.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "Shared/Repository/Ads/InterstitialAdRepository.h"
#include "Shared/Repository/Ads/MultipleInterstitialAdsConfigRepository.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/Ads/IInterstitialAd.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialAdWrapper.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

using InterstitialWrappers = std::vector<std::unique_ptr<LevelPlayInterstitialAdWrapper>>;

class LevelPlayInterstitialAdService final : public Core::LifeCycle::IFrameUpdate,
                                             public IInterstitialAd,
                                             public virtual Core::Handler::Routine::Initializable::IInitializable,
                                             public Utilities::ISharedUtility,
                                             public Utilities::ISharedLogTag,
                                             public Core::LifeCycle::IApplicationPause {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ads.SharedLevelPlay.FS.LevelPlayInterstitialAdService";
  // The load state acts on frames whose count is a multiple of this.
  static constexpr int LoadFrameInterval = 120;

  using PlacementValidator = Core::Validator::ValidatorChain<const std::string&>;
  using ApsInterstitialFetcher = Core::Handler::Async::SuccessStopAsyncHandlerChain<Entity::Ads::ApsInterstitialConfig>;

  class IState;
  // What the two states share.
  struct StateData {
    IAdService* AdService = nullptr;
    InterstitialWrappers* Wrappers = nullptr;
    IState* LoadState = nullptr;
    IState* ShowState = nullptr;
    IState* CurrentState = nullptr;
    // The last unit asked to show; never cleared, so a late resume still reaches it.
    LevelPlayInterstitialAdWrapper* ShowWrapper = nullptr;
    std::shared_ptr<Core::Async::IAsyncOperation<>> ShowOperation;
    Repository::Ads::InterstitialAdRepository* InterstitialAdRepository = nullptr;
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

  LevelPlayInterstitialAdService();
  ~LevelPlayInterstitialAdService() override;
  LevelPlayInterstitialAdService(const LevelPlayInterstitialAdService&) = delete;
  LevelPlayInterstitialAdService& operator=(const LevelPlayInterstitialAdService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  void Update() override;
  void StartLoadLoop() override;
  std::shared_ptr<Core::Async::IAsyncOperation<>> Show(const IAdPlacement& adPlacement) override;
  bool IsAdReady() const override;
  bool IsInitialized() const override { return _isInitialized; }
  // Builds the units at once; never waits for the SDK (loading does). Later calls return the
  // first operation.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  std::string LogTag() const override { return "[Ad,LevelPlay,Interstitial]"; }
  void OnAppPause(bool paused) override;

  // The game's show rules, every binding of the show marker in binding order; built on first use.
  PlacementValidator& GetPlacementValidator();
  // The video bid, then the static one when the video bid fails; built on first use.
  ApsInterstitialFetcher& GetApsInterstitialFetcher();

  // The units in list order, and the state data (none before Initialize).
  const InterstitialWrappers& Wrappers() const { return _interstitialWrappers; }
  const StateData* Data() const { return _stateData.get(); }

 private:
  void SetupWrappers();

  IAdService* _adService = nullptr;
  Entity::Config::IConfig* _config = nullptr;
  Repository::Ads::InterstitialAdRepository* _interstitialAdRepository = nullptr;
  Repository::Ads::MultipleInterstitialAdsConfigRepository* _multipleInterstitialAdsConfigRepository = nullptr;
  Repository::Ads::AdsBreakConfigRepository* _adsBreakConfigRepository = nullptr;
  std::optional<PlacementValidator> _placementValidator;
  std::unique_ptr<ApsInterstitialFetcher> _apsInterstitialFetcher;
  bool _isInitialized = false;
  // StartLoadLoop came before Initialize: the loop starts with the units.
  bool _startLoopWithUnits = false;
  std::shared_ptr<Core::Async::IAsyncOperation<>> _initOperation;
  InterstitialWrappers _interstitialWrappers;
  std::unique_ptr<StateData> _stateData;
  LoadState _loadState;
  ShowState _showState;
};

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
