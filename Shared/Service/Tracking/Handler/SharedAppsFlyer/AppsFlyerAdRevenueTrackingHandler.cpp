/*
 * Maps a paid ad impression onto AppsFlyer's ad revenue call. The ad source, currency and value go
 * into the revenue record, and the remaining details travel beside it as optional text parameters.
 */
#include "Shared/Service/Tracking/Handler/SharedAppsFlyer/AppsFlyerAdRevenueTrackingHandler.h"

#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Shared/Service/Tracking/TrackingEvent/AdImpressionEvent.h"

namespace Shared::Service::Tracking::Handler::SharedAppsFlyer {

// Runs in the main sender chain and keeps no queue, so an impression is handed to AppsFlyer at
// once.
void AppsFlyerAdRevenueTrackingHandler::Handle(ITrackingEvent& e) {
  const auto* impression = dynamic_cast<const TrackingEvent::AdImpressionEvent*>(&e);
  if (!impression) return;
  // Missing values stay missing, but for the conversion value, which AppsFlyer expects as text.
  const Sdk::OptionalTextMap parameters{
      {"country", impression->Country()},
      {"ad_unit", impression->AdUnitId()},
      {"ad_type", impression->AdFormat()},
      {"placement", impression->Placement()},
      {"auction_id", impression->AuctionId()},
      {"creative_id", impression->CreativeId()},
      {"mediation_ad_unit_name", impression->MediationAdUnitName()},
      {"ab", impression->Ab()},
      {"segment_name", impression->SegmentName()},
      {"instance_name", impression->InstanceName()},
      {"instance_id", impression->InstanceId()},
      {"precision", impression->Precision()},
      {"encrypted_cpm", impression->EncryptedCpm()},
      {"conversion_value", impression->ConversionValue().value_or("")},
  };
  // The ad source and currency are plain texts here, so a missing one becomes the empty text
  // instead of staying missing as in the map. The network is fixed to IronSource for every
  // impression, whatever its ad source.
  const Sdk::AppsFlyer::AFAdRevenueData data(impression->AdSource().value_or(""),
                                             Sdk::AppsFlyer::MediationNetwork::IronSource,
                                             impression->Currency().value_or(""), impression->Value());
  Sdk::AppsFlyer::AppsFlyer::logAdRevenue(data, parameters);
}

}  // namespace Shared::Service::Tracking::Handler::SharedAppsFlyer
