/*
 * Picks paid ad impressions out of the events by a dynamic cast, converts each to AppMetrica's ad
 * revenue form and reports it; an event of another type passes without effect.
 */
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaAdRevenueTrackingHandler.h"

#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Shared/Service/AppMetrica/AppMetricaExtensions.h"

namespace Shared::Service::Tracking::Handler::AppMetrica::Internal {

void AppMetricaAdRevenueTrackingHandler::Handle(ITrackingEvent& e) {
  if (const auto* impression = dynamic_cast<const TrackingEvent::AdImpressionEvent*>(&e))
    Sdk::AppMetrica::AppMetrica::ReportAdRevenue(Service::AppMetrica::AppMetricaExtensions::ToAdRevenue(*impression));
}

}  // namespace Shared::Service::Tracking::Handler::AppMetrica::Internal
