// Conversions of the tracked revenue events to AppMetrica's revenue records: an ad impression to
// an ad revenue, a subscription purchase to a purchase revenue.
#pragma once

#include <string>

#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Shared/Service/Tracking/TrackingEvent/AdImpressionEvent.h"
#include "Shared/Service/Tracking/TrackingEvent/GooglePlayPurchasingParams.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::AppMetrica {

class AppMetricaExtensions {
 public:
  // An impression's ad format to AppMetrica's ad type; a format it does not hold is Other.
  static const Utils::OrderedMap<std::string, Sdk::AppMetrica::AdType>& AppMetricaAdTypeMap();

  // Revenue, currency, network, unit name, the format as placement name and ad type, and as
  // payload the extra parameters as texts ("null" for a missing value) with "ad_format" set to the
  // format.
  static Sdk::AppMetrica::AdRevenue ToAdRevenue(const Tracking::TrackingEvent::AdImpressionEvent& e);
  // The price in micros and its currency, the product id and the receipt's data and signature.
  static Sdk::AppMetrica::Revenue ToRevenue(const Tracking::TrackingEvent::GooglePlaySubscriptionParams& p);
};

}  // namespace Shared::Service::AppMetrica
