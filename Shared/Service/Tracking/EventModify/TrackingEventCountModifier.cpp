/*
 * Raises the counter under the event's own key and stores the result in the event; handling one
 * event twice counts it twice.
 */
#include "Shared/Service/Tracking/EventModify/TrackingEventCountModifier.h"

namespace Shared::Service::Tracking::EventModify {

void TrackingEventCountModifier::Handle(ITrackingEvent& e) {
  if (!_eventCountRepository) return;
  if (auto* counted = dynamic_cast<ICountEvent*>(&e))
    counted->SetEventCount(_eventCountRepository->IncreaseAndGet(counted->CountKey()));
}

}  // namespace Shared::Service::Tracking::EventModify
