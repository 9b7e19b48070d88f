/*
 * Turns one user property into a profile update with a single attribute, picking the attribute
 * kind by the type the value holds.
 */
#include "Shared/Service/Tracking/Handler/AppMetrica/AppMetricaUserPropertyHandler.h"

#include "Platform/Sdk/AppMetrica/AppMetrica.h"

namespace Shared::Service::Tracking::Handler::AppMetrica {

void AppMetricaUserPropertyHandler::Handle(const std::string& key, const TrackingValue& value) {
  using Sdk::AppMetrica::Attribute;
  Sdk::AppMetrica::UserProfile profile;
  if (const auto* text = value.TryGet<std::string>())
    profile.Apply(Attribute::CustomString(key).WithValue(*text));
  else if (const auto* number = value.TryGet<std::int32_t>())
    profile.Apply(Attribute::CustomNumber(key).WithValue(*number));
  else
    return;
  // Reached only after an attribute was applied, so an empty profile is not reported.
  Sdk::AppMetrica::AppMetrica::ReportUserProfile(profile);
}

}  // namespace Shared::Service::Tracking::Handler::AppMetrica
