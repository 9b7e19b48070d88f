// Static events of the tracking service.
#pragma once

#include "Platform/Engine/Event.h"
#include "Shared/Service/Tracking/TrackingEvent/GameScreenParams.h"

namespace Shared::Service::Tracking {

class TrackingEvents {
 public:
  // Raised with every tracked "game_screen" event, after the senders had it.
  static Engine::Event<TrackingEvent::GameScreenParams&>& OnGameScreenTrackedEvent();
};

}  // namespace Shared::Service::Tracking
