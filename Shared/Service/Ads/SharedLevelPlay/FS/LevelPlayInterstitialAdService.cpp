/*
 * Runs the interstitial units as a two-state machine that Update steps once per call. Initialize
 * builds the wrappers and the StateData through which both states reach them, StartLoadLoop
 * selects the load state, and Show hands over to the show state until its operation completes. The
 * states keep no data of their own, so a transition is just the pointer an Update returns. Inject
 * has to come before Initialize, which copies the injected pointers into the wrappers and
 * StateData.
 */
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialAdService.h"

#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Time.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsStaticFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsVideoFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialExtensions.h"
#include "Shared/Service/Ads/Validator/IInterstitialShowValidator.h"
#include "Shared/Service/Aps/ApsExtensions.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"
#include "Shared/Service/Tracking/TrackingEvent/AdNotReadyParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdReadyParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Ads::SharedLevelPlay::FS {

using Core::Async::IAsyncOperation;
using Core::Async::SharedAsyncOperation;
using Tracking::TrackingUtility;
namespace Events = Tracking::TrackingEvent;

LevelPlayInterstitialAdService::LevelPlayInterstitialAdService() = default;
LevelPlayInterstitialAdService::~LevelPlayInterstitialAdService() = default;

void LevelPlayInterstitialAdService::Inject(Core::IoC::Resolver& resolver) {
  _adService = resolver.Resolve<IAdService>();
  _config = resolver.Resolve<Entity::Config::IConfig>();
  // The three repositories are optional. Their pointers may stay null, and each use tests for
  // that.
  _interstitialAdRepository = resolver.TryResolve<Repository::Ads::InterstitialAdRepository>();
  _multipleInterstitialAdsConfigRepository =
      resolver.TryResolve<Repository::Ads::MultipleInterstitialAdsConfigRepository>();
  _adsBreakConfigRepository = resolver.TryResolve<Repository::Ads::AdsBreakConfigRepository>();
}

LevelPlayInterstitialAdService::PlacementValidator& LevelPlayInterstitialAdService::GetPlacementValidator() {
  if (!_placementValidator)
    _placementValidator.emplace(PlacementValidator::CreateChainFromType<Validator::IInterstitialShowValidator>());
  return *_placementValidator;
}

LevelPlayInterstitialAdService::ApsInterstitialFetcher& LevelPlayInterstitialAdService::GetApsInterstitialFetcher() {
  if (!_apsInterstitialFetcher) {
    // An unbound fetcher is left out of the chain.
    std::vector<ApsInterstitialFetcher::Step> steps;
    if (auto* video = Core::IoC::IoCExtensions::TryResolve<ApsVideoFetcher>()) steps.emplace_back(video);
    if (auto* still = Core::IoC::IoCExtensions::TryResolve<ApsStaticFetcher>()) steps.emplace_back(still);
    // Each wrapper keeps a raw pointer to this chain, so it is made once and not replaced. It is
    // declared before the wrappers in the class and therefore destroyed after them.
    _apsInterstitialFetcher = std::make_unique<ApsInterstitialFetcher>(std::move(steps));
  }
  return *_apsInterstitialFetcher;
}

std::shared_ptr<IAsyncOperation<>> LevelPlayInterstitialAdService::Initialize() {
  // Building a second time would destroy units that may be loading or showing, so a repeated call
  // stops here.
  if (_initOperation) return _initOperation;
  auto operation = std::make_shared<SharedAsyncOperation<>>();
  operation->Success();
  // Stored before the units are built, so a nested call during the setup takes the early return
  // above.
  _initOperation = std::move(operation);
  _isInitialized = true;
  SetupWrappers();
  _stateData = std::make_unique<StateData>();
  _stateData->AdService = _adService;
  // These are addresses of members, the vector itself and not its elements, so they hold while the
  // list is refilled. Copying the service is deleted, which keeps them from pointing into another
  // instance.
  _stateData->Wrappers = &_interstitialWrappers;
  _stateData->LoadState = &_loadState;
  _stateData->ShowState = &_showState;
  _stateData->InterstitialAdRepository = _interstitialAdRepository;
  // Without an earlier StartLoadLoop the current state stays null, and Update does nothing until
  // one is selected.
  if (_startLoopWithUnits) _stateData->CurrentState = _stateData->LoadState;
  return _initOperation;
}

void LevelPlayInterstitialAdService::SetupWrappers() {
  LevelPlayInterstitialExtensions::DestroyAd(_interstitialWrappers);
  _interstitialWrappers.clear();
  const float fakeLoadingTime = _config ? _config->InterstitialFakeLoadingTime() : 0.0f;
  auto* fetcher = &GetApsInterstitialFetcher();
  // Fills in a wrapper completely before Create, which reads UnitId to make the SDK object. A
  // UnitId changed afterwards takes effect only at the next Create. Absent slots make LoadAd go
  // straight to the SDK without a bid.
  auto add = [&](std::string id, std::string unitId, std::optional<std::string> placementName,
                 std::optional<Entity::Ads::ApsInterstitialConfig> slots) {
    auto wrapper = std::make_unique<LevelPlayInterstitialAdWrapper>(std::move(id), fakeLoadingTime);
    wrapper->UnitId = std::move(unitId);
    wrapper->PlacementName = std::move(placementName);
    wrapper->ApsFetcher = fetcher;
    wrapper->ApsInterstitialConfig = std::move(slots);
    wrapper->AdsBreakConfigRepository = _adsBreakConfigRepository;
    wrapper->Create();
    _interstitialWrappers.push_back(std::move(wrapper));
  };
  auto remote = _multipleInterstitialAdsConfigRepository ? _multipleInterstitialAdsConfigRepository->Get() : nullptr;
  // An unlocked list of three units gives wrappers with ids "0", "1" and "2". A missing or locked
  // list gives the single unit "0" from the app configuration, which has no placement name.
  if (remote && remote->Unlocked) {
    // An unlocked list without units leaves the service without any: every show fails.
    for (std::size_t i = 0; i < remote->AdUnits.size(); ++i) {
      const auto& unit = remote->AdUnits[i];
      add(std::to_string(i), unit.Id, unit.PlacementName, Aps::ApsExtensions::ToApsInterstitialConfig(unit));
    }
  } else {
    add("0", _config ? _config->IronSourceInterstitialId().value_or("") : std::string(), std::nullopt,
        _config ? Aps::ApsExtensions::ToApsInterstitialConfig(*_config) : std::nullopt);
  }
}

void LevelPlayInterstitialAdService::StartLoadLoop() {
  if (!_stateData) {
    _startLoopWithUnits = true;
    return;
  }
  // A show already under way is still waited for, or its end would never be posted.
  if (_stateData->CurrentState != _stateData->ShowState) _stateData->CurrentState = _stateData->LoadState;
}

void LevelPlayInterstitialAdService::Update() {
  if (!_stateData || !_stateData->CurrentState) return;
  _stateData->CurrentState = _stateData->CurrentState->Update(*_stateData);
}

void LevelPlayInterstitialAdService::OnAppPause(bool paused) {
  // The unit itself ignores the call when it has no show pending.
  if (_stateData && _stateData->ShowWrapper) _stateData->ShowWrapper->OnAppPause(paused);
}

std::shared_ptr<IAsyncOperation<>> LevelPlayInterstitialAdService::Show(const IAdPlacement& adPlacement) {
  if (Engine::Application::isEditor()) return FullScreenAdUnits::Refused("Application.isEditor");
  if (!_stateData) return FullScreenAdUnits::Refused(std::string(FullScreenAdUnits::kNotInitialized));
  // A call during a show joins it, whatever placement it names: the rules are not asked and
  // nothing is tracked for the second call. The state changes only in Update, so a call between
  // the end of a show and the next Update gets the finished operation.
  if (_stateData->CurrentState == _stateData->ShowState) return _stateData->ShowOperation;
  const std::string name = adPlacement.Name();
  // The rules come before the readiness check, so a placement they refuse counts neither as ready
  // nor as not ready in tracking.
  if (!GetPlacementValidator().Validate(name))
    return FullScreenAdUnits::Refused("!PlacementValidator.Validate(" + name + ")");
  LevelPlayInterstitialAdWrapper* bestOne = FullScreenAdUnits::BestReady(_interstitialWrappers);
  if (!bestOne) {
    TrackingUtility::Track(Events::AdNotReadyParams::Interstitial(name));
    return FullScreenAdUnits::Refused("bestOne == null");
  }
  TrackingUtility::Track(Events::AdReadyParams::Interstitial(name));
  // ShowAd can still refuse, for example for a capped placement. The operation is then already
  // failed, and the next Update leaves the show state.
  _stateData->ShowOperation = bestOne->ShowAd(adPlacement);
  _stateData->ShowWrapper = bestOne;
  // While this state holds, no unit is rebuilt or newly put into loading, since only the load
  // state does that. The unit on screen thus keeps its SDK object.
  _stateData->CurrentState = _stateData->ShowState;
  _stateData->InterstitialAdRepository = _interstitialAdRepository;
  return _stateData->ShowOperation;
}

bool LevelPlayInterstitialAdService::IsAdReady() const {
  return FullScreenAdUnits::BestReady(_interstitialWrappers) != nullptr;
}

LevelPlayInterstitialAdService::IState* LevelPlayInterstitialAdService::LoadState::Update(StateData& data) {
  // Passes at frame counts 0, 120, 240 and so on; at 60 frames per second that is one pass every
  // two seconds.
  if (Engine::Time::frameCount() % LoadFrameInterval != 0) return this;
  if (!Utilities::SharedUtilities::IsInternetReachability()) return this;
  if (!data.AdService || !data.AdService->IsInitialized()) return this;
  for (const auto& wrapper : *data.Wrappers) {
    switch (wrapper->LifeCycleState()) {
      case FS::LifeCycleState::LoadFail:
      case FS::LifeCycleState::ShowSuccess:
      case FS::LifeCycleState::ShowFail:
      case FS::LifeCycleState::Destroyed:
        // A unit still waiting out its back-off is skipped for the whole pass, including the
        // rebuild check at the end of the loop body. Otherwise that check would rebuild it at
        // once, as a failed load leaves no cached info.
        if (!wrapper->CouldCreate()) continue;
        wrapper->Create();
        break;
      default:
        break;
    }
    // Covers new units and those just rebuilt above, so a rebuild and its load fall in the same
    // pass.
    if (wrapper->LifeCycleState() == FS::LifeCycleState::Created) wrapper->LoadAd();
    // A unit that reports loaded without info, or whose info was dropped, is rebuilt.
    if (wrapper->LifeCycleState() != FS::LifeCycleState::LoadStart && !wrapper->CachedAdInfo) {
      wrapper->Create();
      wrapper->LoadAd();
    }
  }
  return this;
}

LevelPlayInterstitialAdService::IState* LevelPlayInterstitialAdService::ShowState::Update(StateData& data) {
  // A missing operation counts as a finished one. Success and failure end alike, with the same
  // notification and a new close time.
  if (data.ShowOperation && !data.ShowOperation->IsComplete()) return this;
  data.ShowOperation.reset();
  NotificationCenter::SharedNotificationCenter::Notify("interstitial_completed");
  if (data.InterstitialAdRepository) {
    // With nothing stored yet the record starts here, or no close time would ever be kept.
    auto entity = data.InterstitialAdRepository->Get().value_or(Entity::Ads::InterstitialAdEntity{});
    entity.CloseTime = Engine::Clock::LocalNow();
    data.InterstitialAdRepository->Save(entity);
  }
  return data.LoadState;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::FS
