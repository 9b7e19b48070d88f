// The tracking service as producers and the installer see it: screens, events and user
// properties, each handed on synchronously.
#pragma once

#include <string>

#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Service/Tracking/TrackingScreen.h"
#include "Shared/Service/Tracking/TrackingValue.h"

namespace Shared::Service::Tracking {

class ITrackingService {
 public:
  virtual ~ITrackingService() = default;
  // A "game_screen" event for the screen.
  virtual void Track(const TrackingScreen& screen) = 0;
  // The modifiers may add to the event before the senders see it.
  virtual void Track(ITrackingEvent& e) = 0;
  // An event built for this call alone.
  void Track(ITrackingEvent&& e) { Track(e); }
  // Sets the property in every analytics SDK.
  virtual void SetUserProperty(const std::string& key, const TrackingValue& value) = 0;
};

}  // namespace Shared::Service::Tracking
