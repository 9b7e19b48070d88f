/*
 * Converts an event's flat form to Firebase parameters and logs it under the event's own name. The
 * flag is read for each event, before the cast, so while it is off no flat form is requested here.
 */
#include "Shared/Service/Tracking/Handler/Firebase/FirebaseTrackingHandler.h"

#include "Platform/Sdk/Firebase/Analytics.h"
#include "Shared/Service/Firebase/FirebaseExtensions.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"

namespace Shared::Service::Tracking::Handler::Firebase {

void FirebaseTrackingHandler::Handle(ITrackingEvent& e) {
  if (!Service::Firebase::FirebaseFlag::IsEnabled()) return;
  if (auto* convertable = dynamic_cast<IConvertableEvent*>(&e))
    Sdk::Firebase::FirebaseAnalytics::LogEvent(e.EventName(),
                                               Service::Firebase::FirebaseExtensions::ToFirebaseParams(*convertable));
}

}  // namespace Shared::Service::Tracking::Handler::Firebase
