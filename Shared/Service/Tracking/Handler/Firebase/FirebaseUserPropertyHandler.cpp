/*
 * Forwards a user property to Firebase as text, checking the flag on each call; a property set
 * while the flag is off is dropped, not kept.
 */
#include "Shared/Service/Tracking/Handler/Firebase/FirebaseUserPropertyHandler.h"

#include "Platform/Sdk/Firebase/Analytics.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"

namespace Shared::Service::Tracking::Handler::Firebase {

void FirebaseUserPropertyHandler::Handle(const std::string& key, const TrackingValue& value) {
  if (Service::Firebase::FirebaseFlag::IsEnabled())
    Sdk::Firebase::FirebaseAnalytics::SetUserProperty(key, value.ToText().value_or(""));
}

}  // namespace Shared::Service::Tracking::Handler::Firebase
