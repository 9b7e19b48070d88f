/*
 * Runs each event through the modifier chain and then the sender chain, and passes user properties
 * to a chain of their own. One mutex guards both paths and the lazy creation of the chains.
 */
#include "Shared/Service/Tracking/TrackingService.h"

#include "Shared/Service/Tracking/EventModify/ITrackingEventModifyHandler.h"
#include "Shared/Service/Tracking/Handler/ITrackingHandler.h"
#include "Shared/Service/Tracking/Handler/IUserPropertyHandler.h"
#include "Shared/Service/Tracking/TrackingEvent/GameScreenParams.h"
#include "Shared/Service/Tracking/TrackingEvents.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Tracking {

TrackingService::~TrackingService() { TrackingUtility::ClearTrackingService(this); }

// Call it with _mutex held, since the check and the creation are not atomic by themselves. If
// gathering a chain throws, _chains stays empty and the next call tries again.
TrackingService::Chains& TrackingService::GetChains() {
  if (!_chains)
    _chains.emplace(Chains{EventChain::CreateChainFromType<EventModify::ITrackingEventModifyHandler>(),
                           EventChain::CreateChainFromType<Handler::ITrackingHandler>(),
                           UserPropertyChain::CreateChainFromType<Handler::IUserPropertyHandler>()});
  return *_chains;
}

void TrackingService::Track(const TrackingScreen& screen) { Track(TrackingEvent::GameScreenParams(screen)); }

void TrackingService::Track(ITrackingEvent& e) {
  std::lock_guard lock(_mutex);
  Chains& chains = GetChains();
  // Must come before the senders, which would otherwise report the event without the added
  // parameters.
  chains.modifiers.Handle(e);
  chains.senders.Handle(e);
  // The pointer cast gives null for other event kinds, which skips the raise. Listeners run on the
  // tracking thread with the lock still held.
  if (auto* screen = dynamic_cast<TrackingEvent::GameScreenParams*>(&e))
    TrackingEvents::OnGameScreenTrackedEvent()(*screen);
}

void TrackingService::SetUserProperty(const std::string& key, const TrackingValue& value) {
  std::lock_guard lock(_mutex);
  GetChains().userProperties.Handle(key, value);
}

}  // namespace Shared::Service::Tracking
