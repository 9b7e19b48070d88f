/*
 * Runs the banner's load, rotation and teardown. LoadBanner starts a routine that polls for the
 * SDK once per frame and then fills the list of wrappers, either with one self-refreshing unit or
 * with a rotation. Update, called per frame, drives the rotation by replacing the current state
 * with whatever that state returns; with no state it does nothing. Both states work on the shared
 * StateData, which holds raw pointers to the list and to the states. Initialize must come before
 * LoadBanner, because it sets those pointers.
 */
#include "Shared/Service/Ads/SharedLevelPlay/Banner/LevelPlayBannerAdService.h"

#include <utility>

#include "Platform/Engine/Time.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdInfoExtensions.h"
#include "Shared/Service/Ads/Validator/IBannerValidator.h"
#include "Shared/Service/Aps/ApsExtensions.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Service::Ads::SharedLevelPlay::Banner {

using Core::Async::IAsyncOperation;
using Core::Async::SharedAsyncOperation;
using Schedule::SharedRoutineServiceExtensions;

LevelPlayBannerAdService::LevelPlayBannerAdService() : _self(std::make_shared<LevelPlayBannerAdService*>(this)) {}

LevelPlayBannerAdService::~LevelPlayBannerAdService() {
  if (_loadRoutine) SharedRoutineServiceExtensions::StopSharedRoutine(_loadRoutine);
}

void LevelPlayBannerAdService::Inject(Core::IoC::Resolver& resolver) {
  _adService = resolver.Resolve<IAdService>();
  // The repository is optional: without it LoadRoutine falls back to the single unit.
  _multipleBannerAdsConfigRepository = resolver.TryResolve<Repository::Ads::MultipleBannerAdsConfigRepository>();
  _config = resolver.Resolve<Entity::Config::IConfig>();
}

IApsBannerFetcher* LevelPlayBannerAdService::ApsBannerFetcher() {
  // The optional separates "not looked up yet" from the result, so a null pointer stored here also
  // counts as an answer and is not sought again.
  if (!_apsBannerFetcher) _apsBannerFetcher = Core::IoC::IoCExtensions::TryResolve<IApsBannerFetcher>();
  return *_apsBannerFetcher;
}

bool LevelPlayBannerAdService::Validate() {
  if (!_validator)
    _validator.emplace(Core::Validator::ValidatorChain<>::CreateChainFromType<Validator::IBannerValidator>());
  return _validator->Validate();
}

std::shared_ptr<IAsyncOperation<>> LevelPlayBannerAdService::Initialize() {
  // Repeated calls return the first operation, so the states are built and the impression event is
  // subscribed once. The operation succeeds at once; the wait for the SDK belongs to LoadRoutine.
  if (_initOperation) return _initOperation;
  auto operation = std::make_shared<SharedAsyncOperation<>>();
  operation->Success();
  _initOperation = std::move(operation);
  _isInitialized = true;
  _stateData.BannerWrappers = &_bannerWrappers;
  _findState = std::make_unique<FindState>();
  _monitorDisplayedAdState = std::make_unique<MonitorDisplayedAdState>();
  _stateData.FindState = _findState.get();
  _stateData.MonitorDisplayedAdState = _monitorDisplayedAdState.get();
  _onImpressionDataReadyEvent = Sdk::Ads::IronSourceEvents::onImpressionDataReadyEvent().Scoped(
      [this](const std::optional<Sdk::Ads::IronSourceImpressionData>& data) { OnImpressionDataReadyEvent(data); });
  return _initOperation;
}

void LevelPlayBannerAdService::LoadBanner() {
  if (_loadOperation || !Validate()) return;
  // Clears what an earlier load left behind, so the builders append to an empty list.
  DestroyBanner();
  _loadRoutine = SharedRoutineServiceExtensions::StartSharedRoutine(LoadRoutine(_self));
}

void LevelPlayBannerAdService::DestroyBanner() {
  // A load still waiting for the SDK would otherwise build and show banners after this call,
  // and keep a later LoadBanner from starting a set of its own.
  if (_loadRoutine) {
    SharedRoutineServiceExtensions::StopSharedRoutine(_loadRoutine);
    _loadRoutine.Reset();
    // Dropped here as well, because the return below for an uninitialized service would skip the
    // reset at the end.
    _loadOperation.reset();
  }
  if (!_isInitialized) return;
  // The SDK objects go first, then the wrappers that own them. DisplayedBanner points into the
  // list, so it must be nulled with it, and the state is cleared so that Update stops working on
  // the old rotation.
  Extensions::DestroyBannerAd(_bannerWrappers);
  _bannerWrappers.clear();
  _stateData.DisplayedBanner = nullptr;
  _stateData.SetCurrentState(nullptr);
  _loadOperation.reset();
}

void LevelPlayBannerAdService::Update() {
  if (IState* state = _stateData.CurrentState()) _stateData.SetCurrentState(state->Update(_stateData));
}

void LevelPlayBannerAdService::OnImpressionDataReadyEvent(
    const std::optional<Sdk::Ads::IronSourceImpressionData>& data) {
  // The event covers other ad formats too, so they are filtered out here. Each wrapper then
  // decides for itself: those with auto refresh paused ignore the call.
  if (data && data->adFormat == BannerAdFormat) Extensions::OnBannerImpressionDataReadyEvent(_bannerWrappers, data);
}

// The routine holds only a weak reference and locks it anew after each wait. Each lock must end
// before the next co_await: held across one, it would keep the pointer cell alive after the
// service is gone, and the check would pass on a dangling pointer.
Engine::Routine LevelPlayBannerAdService::LoadRoutine(std::weak_ptr<LevelPlayBannerAdService*> self) {
  {
    auto alive = self.lock();
    if (!alive) co_return;
    (*alive)->_loadOperation = std::make_shared<SharedAsyncOperation<>>();
  }
  for (;;) {
    {
      auto alive = self.lock();
      if (!alive) co_return;
      IAdService* ads = (*alive)->_adService;
      if (ads && ads->IsInitialized()) break;
    }
    co_await Engine::NextFrame{};
  }
  {
    auto alive = self.lock();
    if (!alive) co_return;
    LevelPlayBannerAdService& service = **alive;
    auto* repository = service._multipleBannerAdsConfigRepository;
    // Read after the wait, so the list used is the one in force once the SDK is ready, not the one
    // at the LoadBanner call.
    const auto config = repository ? repository->Get() : nullptr;
    // Without any banner record there is nothing to rotate: the app configuration's unit serves.
    if (config && config->Unlocked)
      service.BuildRotation(*config);
    else
      service.BuildSingleUnit();
  }
  // Waiting one more frame lets LoadBanner store the handle first, even if the SDK was ready at
  // once and the routine got this far without a pause. Otherwise the reset could come before the
  // assignment and leave a finished routine's handle behind.
  co_await Engine::NextFrame{};
  if (auto alive = self.lock()) (*alive)->_loadRoutine.Reset();
}

void LevelPlayBannerAdService::BuildSingleUnit() {
  auto wrapper = std::make_unique<LevelPlayBannerWrapper>(0);
  wrapper->AdUnitId = _config ? _config->IronSourceBannerId().value_or("") : std::string();
  wrapper->PlacementName = std::nullopt;
  wrapper->DisplayOnLoad = true;
  wrapper->ApsBannerFetcher = ApsBannerFetcher();
  wrapper->ApsBannerConfig = _config ? Aps::ApsExtensions::ToApsBannerConfig(*_config) : std::nullopt;
  // The fields above must be set by now, since creation passes the unit id, placement and
  // DisplayOnLoad to the SDK object.
  wrapper->CreateBannerAd();
  _bannerWrappers.push_back(std::move(wrapper));
  Extensions::LoadBannerAd(_bannerWrappers);
  // No state means Update stays idle; the SDK shows and refreshes this banner.
  _stateData.SetCurrentState(nullptr);
}

void LevelPlayBannerAdService::BuildRotation(const Entity::Ads::MultipleBannerAdsConfig& config) {
  for (std::size_t i = 0; i < config.AdUnits.size(); ++i) {
    const Entity::Ads::MultipleBannerAdsConfig::AdUnit& unit = config.AdUnits[i];
    auto wrapper = std::make_unique<LevelPlayBannerWrapper>(static_cast<int>(i));
    wrapper->AdUnitId = unit.Id;
    wrapper->PlacementName = unit.PlacementName;
    wrapper->DisplayOnLoad = false;
    wrapper->ApsBannerFetcher = ApsBannerFetcher();
    wrapper->ApsBannerConfig = Aps::ApsExtensions::ToApsBannerConfig(unit);
    wrapper->CreateBannerAd();
    // Must follow creation, because the pause reaches the SDK only when an ad object exists. It
    // also clears the wrapper's flag, so impressions of this unit ask for no bid.
    wrapper->PauseAutoRefresh();
    _bannerWrappers.push_back(std::move(wrapper));
  }
  _stateData.RefreshRateInSeconds = static_cast<float>(config.RefreshRateInSeconds);
  // Nothing is loaded here: the units are left in Created, and FindState sends their loads on its
  // first acting frame.
  _stateData.SetCurrentState(_stateData.FindState);
}

LevelPlayBannerAdService::IState* LevelPlayBannerAdService::FindState::Update(StateData& stateData) {
  // Acts on frames 90, 180, 270 and so on; on frame 100, for example, it just stays in this state.
  if (Engine::Time::frameCount() % FindFrameInterval != 0) return this;
  if (!Utilities::SharedUtilities::IsInternetReachability()) return this;
  for (const auto& wrapper : *stateData.BannerWrappers) {
    // The order lets a finished unit be rebuilt and loaded in one pass: creation puts it in
    // Created, which is what RequireLoad tests. A unit already displayed successfully is rebuilt
    // too, while one still loading or loaded and waiting is left alone.
    if (wrapper->RequireCreate()) wrapper->CreateBannerAd();
    if (wrapper->RequireLoad()) wrapper->LoadBannerAd();
    // A loaded ad worth exactly zero is thrown away and requested again instead of waiting as a
    // candidate.
    if (wrapper->IsZeroRevenue()) {
      wrapper->CreateBannerAd();
      wrapper->LoadBannerAd();
    }
  }
  // A load sent above counts only once its callback has stored info, so the choice usually falls
  // on units loaded in earlier passes. With no candidate the search goes on at the next acting
  // frame.
  stateData.DisplayedBanner = Extensions::ShowLargestRevenueBannerAd(*stateData.BannerWrappers);
  if (!stateData.DisplayedBanner) return this;
  stateData.DisplayTtl = stateData.RefreshRateInSeconds;
  return stateData.MonitorDisplayedAdState;
}

LevelPlayBannerAdService::IState* LevelPlayBannerAdService::MonitorDisplayedAdState::Update(StateData& stateData) {
  // A failed display ends the wait at once; DisplayStart still counts as displaying, so a slow
  // display callback does not.
  if (stateData.DisplayedBanner && stateData.DisplayedBanner->IsDisplaying()) {
    // Unscaled time keeps the countdown running when the game's time scale is zero. With a rate of
    // 30 and frames of 0.02 s, about 1500 frames pass before the search resumes, which then waits
    // for its next acting frame.
    stateData.DisplayTtl -= Engine::Time::unscaledDeltaTime();
    if (stateData.DisplayTtl > 0.0f) return this;
  }
  return stateData.FindState;
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::Banner
