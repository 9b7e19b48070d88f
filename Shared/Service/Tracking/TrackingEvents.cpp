/*
 * Holds the event object that TrackingService raises and that listeners reach through one
 * accessor.
 */
#include "Shared/Service/Tracking/TrackingEvents.h"

namespace Shared::Service::Tracking {

Engine::Event<TrackingEvent::GameScreenParams&>& TrackingEvents::OnGameScreenTrackedEvent() {
  // Made on the first call and shared by later ones, so raiser and listeners meet at the same
  // object.
  static Engine::Event<TrackingEvent::GameScreenParams&> event;
  return event;
}

}  // namespace Shared::Service::Tracking
