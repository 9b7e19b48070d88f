/*
 * Keeps one MREC wrapper per placement name and routes registering, showing and hiding to it.
 * Register creates and loads the ad, so it has to come before Show or Hide for the same placement.
 * Initialize does not wait for the SDK; a separate routine raises the shared MREC flag once the
 * SDK has started.
 */
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/LevelPlayMrecAdService.h"

#include <utility>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Service/Ads/AdFlag.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"

namespace Shared::Service::Ads::SharedLevelPlay::Mrec {

namespace {
// Uses only the shared flags and no service member, so it can finish even if the service is gone.
Engine::Routine WaitForSdk() {
  Engine::WaitUntil started{[] { return AdFlag::IsInitialized(); }};
  co_await started;
  AdFlag::SetIsMrecInitialized(true);
}
}  // namespace

LevelPlayMrecAdService::LevelPlayMrecAdService() = default;
LevelPlayMrecAdService::~LevelPlayMrecAdService() = default;

void LevelPlayMrecAdService::Inject(Core::IoC::Resolver& resolver) {
  _config = resolver.Resolve<Entity::Config::IConfig>();
  _mrecPositionRepository = resolver.Resolve<Repository::Ads::MrecPositionRepository>();
  _apsMrecFetcher = resolver.TryResolve<IApsMrecFetcher>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> LevelPlayMrecAdService::Initialize() {
  if (_initOperation) return _initOperation;
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // Succeeds at once, so a finished operation means this service is set up, not that the SDK has
  // started.
  operation->Success();
  _initOperation = std::move(operation);
  _isInitialized = true;
  Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(WaitForSdk());
  return _initOperation;
}

// Gives null for a placement that was never registered; the map keeps ownership of the wrapper.
const LevelPlayMrecWrapper* LevelPlayMrecAdService::Wrapper(const std::string& placementName) const {
  auto it = _mrecWrappers.find(placementName);
  return it == _mrecWrappers.end() ? nullptr : it->second.get();
}

void LevelPlayMrecAdService::Register(const IAdPlacement& placement, Engine::Vector2 position) {
  const std::string name = placement.Name();
  if (auto it = _mrecWrappers.find(name); it != _mrecWrappers.end()) {
    // An unchanged position ends the call here, so registering the same spot again neither reloads
    // the ad nor writes to the repository.
    if (!it->second->CreateIfPositionChanged(position)) return;
    it->second->LoadAd();
  } else {
    auto wrapper = std::make_unique<LevelPlayMrecWrapper>(
        name, position, _config ? _config->IronSourceMrecId().value_or("") : std::string(), name);
    // The fetcher and slot id are set before LoadAd, since the Amazon bid precedes a load.
    wrapper->ApsFetcher = _apsMrecFetcher;
    wrapper->ApsSlotId = _config ? _config->ApsMrec() : std::nullopt;
    wrapper->CreateAd();
    wrapper->LoadAd();
    // The raw pointer must be taken before the move below, which leaves the local pointer null. It
    // stays valid because moving a unique_ptr does not move the wrapper.
    _mrecWrappersList.push_back(wrapper.get());
    _mrecWrappers.emplace(name, std::move(wrapper));
  }
  if (_mrecPositionRepository) _mrecPositionRepository->Add(name, position);
}

void LevelPlayMrecAdService::Show(const IAdPlacement& placement) {
  // Showing an unregistered placement does nothing, and no wrapper is created for it.
  if (auto it = _mrecWrappers.find(placement.Name()); it != _mrecWrappers.end()) it->second->ShowAd();
}

void LevelPlayMrecAdService::Hide(const IAdPlacement& placement) {
  if (auto it = _mrecWrappers.find(placement.Name()); it != _mrecWrappers.end()) it->second->HideAd();
}

}  // namespace Shared::Service::Ads::SharedLevelPlay::Mrec
