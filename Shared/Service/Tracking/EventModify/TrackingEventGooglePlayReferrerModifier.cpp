#include "Shared/Service/Tracking/EventModify/TrackingEventGooglePlayReferrerModifier.h"

namespace Shared::Service::Tracking::EventModify {

void TrackingEventGooglePlayReferrerModifier::Handle(ITrackingEvent& e) {
  auto* ex = dynamic_cast<IExParamsEvent*>(&e);
  if (!ex) return;
  for (std::string_view name : {KUtmSource, KUtmMedium, KUtmTerm, KUtmContent, KUtmCampaign}) ex->AddParams(name, "");
}

}  // namespace Shared::Service::Tracking::EventModify
