/*
 * Picks subscription purchases out of the events by a dynamic cast, converts each to AppMetrica's
 * revenue form and reports it; an event of another type passes without effect.
 */
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaGooglePlaySubscriptionTrackingHandler.h"

#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Shared/Service/AppMetrica/AppMetricaExtensions.h"

namespace Shared::Service::Tracking::Handler::AppMetrica::Internal {

void AppMetricaGooglePlaySubscriptionTrackingHandler::Handle(ITrackingEvent& e) {
  if (const auto* subscription = dynamic_cast<const TrackingEvent::GooglePlaySubscriptionParams*>(&e))
    Sdk::AppMetrica::AppMetrica::ReportRevenue(Service::AppMetrica::AppMetricaExtensions::ToRevenue(*subscription));
}

}  // namespace Shared::Service::Tracking::Handler::AppMetrica::Internal
