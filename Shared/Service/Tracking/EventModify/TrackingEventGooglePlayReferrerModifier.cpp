/*
 * Fills five UTM parameters on an event that accepts extras, taking them from the parsed install
 * referrer when the linked controller has one.
 */
#include "Shared/Service/Tracking/EventModify/TrackingEventGooglePlayReferrerModifier.h"

#include "Shared/Service/InstallReferrer/GooglePlayInstallReferrerController.h"

namespace Shared::Service::Tracking::EventModify {

void TrackingEventGooglePlayReferrerModifier::Handle(ITrackingEvent& e) {
  auto* ex = dynamic_cast<IExParamsEvent*>(&e);
  if (!ex) return;
  const auto* controller =
      dynamic_cast<const InstallReferrer::GooglePlayInstallReferrerController*>(_installReferrerController);
  // The cast also yields null for a null controller, so a missing controller, one of another type
  // and one without a referrer all end here. The five keys are still written, so the event carries
  // the same parameter names either way.
  if (!controller || !controller->InstallReferrer) {
    for (std::string_view name : {KUtmSource, KUtmMedium, KUtmTerm, KUtmContent, KUtmCampaign}) ex->AddParams(name, "");
    return;
  }
  const InstallReferrer::InstallReferrer& referrer = *controller->InstallReferrer;
  ex->AddParams(KUtmSource, referrer.UtmSource);
  ex->AddParams(KUtmMedium, referrer.UtmMedium);
  ex->AddParams(KUtmTerm, referrer.UtmTerm);
  ex->AddParams(KUtmContent, referrer.UtmContent);
  ex->AddParams(KUtmCampaign, referrer.UtmCampaign);
}

}  // namespace Shared::Service::Tracking::EventModify
