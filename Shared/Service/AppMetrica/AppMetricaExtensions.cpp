/*
 * Turns tracked events into the records AppMetrica takes for revenue, and leaves sending them to
 * the caller. Both converters only read their event, and the ad type map is the one thing kept
 * between calls.
 */
#include "Shared/Service/AppMetrica/AppMetricaExtensions.h"

#include "Shared/Utils/LinqUtility.h"

namespace Shared::Service::AppMetrica {

using Sdk::AppMetrica::AdType;

// Built on the first call and shared afterwards. The keys are the event's own format names, so
// "rewarded_video" finds Rewarded while "rewarded" finds nothing and ends as Other.
const Utils::OrderedMap<std::string, AdType>& AppMetricaExtensions::AppMetricaAdTypeMap() {
  static const Utils::OrderedMap<std::string, AdType> map{
      {"banner", AdType::Banner}, {"interstitial", AdType::Interstitial}, {"rewarded_video", AdType::Rewarded}};
  return map;
}

Sdk::AppMetrica::AdRevenue AppMetricaExtensions::ToAdRevenue(const Tracking::TrackingEvent::AdImpressionEvent& e) {
  Sdk::AppMetrica::AdRevenue revenue(e.Value(), e.Currency().value_or(""));
  revenue.AdNetwork = e.AdSource();
  revenue.AdUnitName = e.AdUnitName();
  revenue.AdPlacementName = e.AdFormat();
  // An impression without a format has no type to look up: it is Other like any unknown one.
  const AdType* type = e.AdFormat() ? AppMetricaAdTypeMap().Find(*e.AdFormat()) : nullptr;
  revenue.AdType = type ? *type : AdType::Other;
  Utils::StringMap payload;
  for (const auto& [key, value] : e.ExParams()) payload.Set(key, value.ToText().value_or("null"));
  // Set after the extra parameters, so the event's own format wins over an extra parameter of the
  // same name.
  payload.Set("ad_format", e.AdFormat().value_or("null"));
  revenue.Payload = Sdk::TextMap(payload.begin(), payload.end());
  return revenue;
}

Sdk::AppMetrica::Revenue AppMetricaExtensions::ToRevenue(
    const Tracking::TrackingEvent::GooglePlaySubscriptionParams& p) {
  // The price stays in micros: 4990000 stands for 4.99 units of the currency.
  Sdk::AppMetrica::Revenue revenue(p.PriceAmountMicros(), p.PriceCurrencyCode());
  revenue.ProductID = p.ProductId();
  revenue.Receipt = Sdk::AppMetrica::Receipt{p.Json(), p.Signature()};
  return revenue;
}

}  // namespace Shared::Service::AppMetrica
