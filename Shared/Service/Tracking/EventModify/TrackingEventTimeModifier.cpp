/*
 * Writes the current clock time into an event that accepts extra parameters, replacing a value
 * already stored under that name.
 */
#include "Shared/Service/Tracking/EventModify/TrackingEventTimeModifier.h"

#include "Platform/Engine/Clock.h"

namespace Shared::Service::Tracking::EventModify {

void TrackingEventTimeModifier::Handle(ITrackingEvent& e) {
  if (auto* ex = dynamic_cast<IExParamsEvent*>(&e)) ex->AddParams(_paramName, Engine::Clock::UnixMilliseconds());
}

}  // namespace Shared::Service::Tracking::EventModify
