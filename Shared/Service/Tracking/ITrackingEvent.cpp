/*
 * Renders an event's flat form as JSON text, using the same dictionary the senders read.
 */
#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Tracking {

std::string IConvertableEvent::ToString() { return Engine::Json::Dump(ToJson(ToConvertableEvent())); }

}  // namespace Shared::Service::Tracking
