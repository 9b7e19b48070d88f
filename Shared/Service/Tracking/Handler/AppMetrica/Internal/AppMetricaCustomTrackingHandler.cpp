/*
 * Sends an event's name and its flat form, serialised to JSON, to AppMetrica. Asking for the flat
 * form may build it; an event without one is skipped.
 */
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaCustomTrackingHandler.h"

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"

namespace Shared::Service::Tracking::Handler::AppMetrica::Internal {

void AppMetricaCustomTrackingHandler::Handle(ITrackingEvent& e) {
  if (auto* convertable = dynamic_cast<IConvertableEvent*>(&e))
    Sdk::AppMetrica::AppMetrica::ReportEvent(e.EventName(),
                                             Engine::Json::Dump(Tracking::ToJson(convertable->ToConvertableEvent())));
}

}  // namespace Shared::Service::Tracking::Handler::AppMetrica::Internal
