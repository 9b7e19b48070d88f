/*
 * Runs the current state each frame; a state counts unscaled time and, when its duration is up,
 * has the placement fetch a ready ad and move it here. The constructor links both states to the
 * placement, since a state without one only counts time.
 */
#include "Shared/Service/InPlayAds/SharedInPlayAdPlacement.h"

#include "Platform/Engine/Time.h"

namespace Shared::Service::InPlayAds {

SharedInPlayAdPlacement::SharedInPlayAdPlacement() {
  _waitingState.SetPlacement(this);
  _refreshState.SetPlacement(this);
}

void SharedInPlayAdPlacement::Inject(Core::IoC::Resolver& resolver) {
  _controller = resolver.TryResolve<ISharedInPlayAdController>();
}

void SharedInPlayAdPlacement::Update() {
  if (_currentState) _currentState->Update();
}

void SharedInPlayAdPlacement::TimedState::Update() {
  _totalTime += Engine::Time::unscaledDeltaTime();
  if (_duration > _totalTime || !_placement) return;
  // Restarted even when no ad was found, so a failed request is tried again only after another
  // full duration.
  _totalTime = 0.0f;
  if (_placement->Request()) _placement->_currentState = &_placement->_refreshState;
}

Engine::SceneObject* SharedInPlayAdPlacement::Request() {
  Engine::SceneObject* ad = _controller ? _controller->RequestByClassName(_priorityAds) : nullptr;
  if (!ad) return nullptr;
  ad->transform().SetParent(&transform(), true);
  const Engine::Vector3 to = transform().position();
  ad->transform().SetPosition({to.x, to.y, ad->transform().position().z});
  _currentAd = ad;
  return ad;
}

}  // namespace Shared::Service::InPlayAds
