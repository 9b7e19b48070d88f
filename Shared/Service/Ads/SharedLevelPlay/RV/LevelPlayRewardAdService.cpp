/*
 * Builds the rewarded units and drives them from the frame update with a two-state machine.
 * Initialize creates the StateData that both states work on, and StartLoadLoop lets Update run;
 * the two may come in either order. On each Update the current state returns the next one. Show
 * picks a ready unit, stores its operation and switches to ShowState, which hands back to
 * LoadState once that operation is complete.
 */
#include "Shared/Service/Ads/SharedLevelPlay/RV/LevelPlayRewardAdService.h"

#include <utility>

#include "Platform/Engine/Time.h"
#include "Shared/Service/Ads/Extensions.h"
#include "Shared/Service/Ads/RewardedAdFailMessageResolver.h"
#include "Shared/Service/Ads/SharedLevelPlay/FullScreenAdUnits.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"
#include "Shared/Service/Tracking/TrackingEvent/AdNotReadyParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Ads::SharedLevelPlay::RV {

using Core::Async::IAsyncOperation;
using Core::Async::SharedAsyncOperation;

LevelPlayRewardAdService::LevelPlayRewardAdService() = default;
LevelPlayRewardAdService::~LevelPlayRewardAdService() = default;

void LevelPlayRewardAdService::Inject(Core::IoC::Resolver& resolver) {
  _adService = resolver.Resolve<IAdService>();
  _config = resolver.Resolve<Entity::Config::IConfig>();
  // These three are optional: without them the service uses the configured unit, the fixed texts
  // and loads that wait for no bid.
  _multipleRewardedAdsConfigRepository = resolver.TryResolve<Repository::Ads::MultipleRewardedAdsConfigRepository>();
  _failMessageResolver = resolver.TryResolve<IRewardedAdFailMessageResolver>();
  _apsRewardFetcher = resolver.TryResolve<IApsRewardFetcher>();
}

IRewardedAdFailMessageResolver& LevelPlayRewardAdService::FailMessageResolver() {
  if (_failMessageResolver) return *_failMessageResolver;
  // Built on first use and then kept, because the units hold a raw pointer to it.
  if (!_fallbackResolver)
    _fallbackResolver =
        std::make_unique<RewardedAdFailMessageResolver>("No Video Ads!", "No Video Ads!", "No Internet Connection!");
  return *_fallbackResolver;
}

Core::Handler::Async::IAsyncHandler<std::string>* LevelPlayRewardAdService::ApsRewardedFetcher() const {
  // IApsRewardFetcher declares no Handle, so the cast crosses over to the handler interface of the
  // same object. A null fetcher, or one without that interface, gives null and the units load
  // without a bid.
  return dynamic_cast<Core::Handler::Async::IAsyncHandler<std::string>*>(_apsRewardFetcher);
}

std::shared_ptr<IAsyncOperation<>> LevelPlayRewardAdService::Initialize() {
  if (_initOperation) return _initOperation;
  _stateData = std::make_unique<StateData>();
  // StateData only points at members of this service, which is one reason the service must not be
  // copied.
  _stateData->AdService = _adService;
  _stateData->Wrappers = &_rewardWrappers;
  _stateData->LoadState = &_loadState;
  _stateData->ShowState = &_showState;
  // A loop started before the units existed starts with them.
  if (_isRunning) _stateData->CurrentState = _stateData->LoadState;
  CreateWrappers();
  _isInitialized = true;
  auto operation = std::make_shared<SharedAsyncOperation<>>();
  operation->Success();
  _initOperation = std::move(operation);
  return _initOperation;
}

void LevelPlayRewardAdService::CreateWrappers() {
  // The old ads are destroyed before their wrappers go. The vector itself is reused, so the
  // pointer in StateData stays valid.
  Extensions::DestroyAd(_rewardWrappers);
  _rewardWrappers.clear();
  IRewardedAdFailMessageResolver* resolver = &FailMessageResolver();
  auto* fetcher = ApsRewardedFetcher();
  auto remote = _multipleRewardedAdsConfigRepository ? _multipleRewardedAdsConfigRepository->Get() : nullptr;
  // An unlocked list of three units gives wrappers "0", "1" and "2" in list order; a missing or
  // locked list gives the single configured unit "0".
  if (remote && remote->Unlocked) {
    // An unlocked list without units leaves the service without any: every show fails.
    for (std::size_t i = 0; i < remote->AdUnits.size(); ++i) {
      const Entity::Ads::RewardedAdUnit& unit = remote->AdUnits[i];
      auto wrapper = std::make_unique<LevelPlayRewardAdWrapper>(std::to_string(i));
      wrapper->AdUnitId = unit.Id;
      wrapper->PlacementName = unit.PlacementName;
      wrapper->FailMessageResolver = resolver;
      wrapper->ApsRewardedFetcher = fetcher;
      wrapper->ApsSlotId = unit.ApsId;
      _rewardWrappers.push_back(std::move(wrapper));
    }
  } else {
    auto wrapper = std::make_unique<LevelPlayRewardAdWrapper>("0");
    wrapper->AdUnitId = _config ? _config->IronSourceRewardedId().value_or("") : std::string();
    wrapper->FailMessageResolver = resolver;
    wrapper->ApsRewardedFetcher = fetcher;
    wrapper->ApsSlotId = _config ? _config->ApsRewardedVideo() : std::nullopt;
    _rewardWrappers.push_back(std::move(wrapper));
  }
  Extensions::CreateAd(_rewardWrappers);
}

void LevelPlayRewardAdService::StartLoadLoop() {
  _isRunning = true;
  // Before Initialize only the flag is kept; Initialize then picks the starting state.
  if (!_stateData) return;
  // A show handed out before the loop started still has to be waited for, or no later show
  // could ever start.
  _stateData->CurrentState = _stateData->ShowOperation ? _stateData->ShowState : _stateData->LoadState;
}

void LevelPlayRewardAdService::Update() {
  if (!_isRunning || !_stateData || !_stateData->CurrentState) return;
  _stateData->CurrentState = _stateData->CurrentState->Update(*_stateData);
}

void LevelPlayRewardAdService::OnAppPause(bool paused) {
  // Only the unit being shown needs this, to notice a show whose close is never reported.
  if (_stateData && _stateData->DisplayedWrapper) _stateData->DisplayedWrapper->OnAppPause(paused);
}

std::shared_ptr<IAsyncOperation<RewardedAdOperation>> LevelPlayRewardAdService::Show(const IAdPlacement& placement) {
  const std::string name = placement.Name();
  // Refused before any ad: the player is told there is no ad, or no connection.
  auto refused = [&](std::string reason) {
    auto operation = std::make_shared<SharedAsyncOperation<RewardedAdOperation>>(
        RewardedAdOperation(name, Extensions::ResolveUserMessage(FailMessageResolver())));
    operation->Fail(std::move(reason));
    return operation;
  };
  if (!_stateData) return refused(std::string(FullScreenAdUnits::kNotInitialized));
  // One show at a time: until ShowState clears it, every caller gets the same operation, whatever
  // placement it asks for.
  if (_stateData->ShowOperation) return _stateData->ShowOperation;
  LevelPlayRewardAdWrapper* bestOne = FullScreenAdUnits::BestReady(_rewardWrappers);
  if (!bestOne) {
    Tracking::TrackingUtility::Track(Tracking::TrackingEvent::AdNotReadyParams::Rewarded(name));
    return refused("bestOne == null");
  }
  _stateData->DisplayedWrapper = bestOne;
  // The unit may still refuse, for example when its placement is capped. The failed operation is
  // stored all the same, and ShowState clears it on the next Update of a running loop.
  _stateData->ShowOperation = bestOne->ShowAd(placement);
  _stateData->CurrentState = _stateData->ShowState;
  return _stateData->ShowOperation;
}

LevelPlayRewardAdService::IState* LevelPlayRewardAdService::LoadState::Update(StateData& data) {
  // Frames 150 and 300 act and 151 to 299 return at once; at 60 frames a second that is one pass
  // every 2.5 seconds.
  if (Engine::Time::frameCount() % LoadFrameInterval != 0) return this;
  if (!data.AdService || !data.AdService->IsInitialized()) return this;
  if (!Utilities::SharedUtilities::IsInternetReachability()) return this;
  for (const auto& wrapper : *data.Wrappers) {
    if (wrapper->RequireCreate()) {
      // Skipping the rest of the pass matters: a failed unit has no cached info, so the check
      // further down would rebuild it at once and defeat the wait between retries.
      if (!wrapper->CouldCreate()) continue;
      wrapper->Create();
    }
    if (wrapper->RequireLoad()) wrapper->LoadAd();
    // A unit that reports loaded without info, or whose info was dropped, is rebuilt.
    if (wrapper->LifeCycleState() != RV::LifeCycleState::LoadStarted && !wrapper->CachedAdInfo) {
      wrapper->Create();
      wrapper->LoadAd();
    }
  }
  return this;
}

LevelPlayRewardAdService::IState* LevelPlayRewardAdService::ShowState::Update(StateData& data) {
  // Staying here during a show also protects the displayed ad. ShowAd has cleared its cached info,
  // so a pass of LoadState would take the unit for a stale one and destroy it.
  if (data.ShowOperation && !data.ShowOperation->IsComplete()) return this;
  data.ShowOperation.reset();
  data.DisplayedWrapper = nullptr;
  // Posted after failed shows as well as rewarded ones.
  NotificationCenter::SharedNotificationCenter::Notify("rewarded_completed");
  return data.LoadState;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::RV
