/*
 * Turns analytics calls into records on the current StandIn, then requires Firebase to be
 * available, so a refused call is recorded before it throws. LogEvent alone goes on to the events
 * log, and the instance id alone comes back through a task, with its value taken from the script.
 */
#include "Platform/Sdk/Firebase/Analytics.h"

#include "Platform/Sdk/EventLog.h"
#include "Platform/Sdk/Firebase/StandIn.h"

namespace Sdk::Firebase {

namespace {

Engine::JsonValue ToJson(const std::vector<Parameter>& parameters) {
  Engine::JsonValue j = Engine::JsonValue::object();
  // The visit keeps the type held, so an integer is not written as a double or a text. A repeated
  // name keeps its last value: a=1 then a=2 gives {"a":2}.
  for (const Parameter& p : parameters) std::visit([&](const auto& value) { j[p.Name()] = value; }, p.GetValue());
  return j;
}

}  // namespace

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue values = ToJson(parameters);
  sdk._calls.Record("FirebaseAnalytics.LogEvent", name, values);
  // Must precede the append: a throw here keeps the refused event out of the events log.
  sdk.RequireAvailable("FirebaseAnalytics.LogEvent");
  EventLog::Append("firebase", name, values);
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseAnalytics.SetUserProperty", name, value);
  sdk.RequireAvailable("FirebaseAnalytics.SetUserProperty");
}

void FirebaseAnalytics::SetUserId(std::string_view id) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseAnalytics.SetUserId", id);
  sdk.RequireAvailable("FirebaseAnalytics.SetUserId");
}

std::shared_ptr<Task<std::string>> FirebaseAnalytics::GetAnalyticsInstanceIdAsync() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("FirebaseAnalytics.GetAnalyticsInstanceIdAsync");
  sdk.RequireAvailable("FirebaseAnalytics.GetAnalyticsInstanceIdAsync");
  return sdk.Answer(sdk._script.analyticsInstanceId);
}

void FirebaseAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue values = Engine::JsonValue::object();
  // Only the types present in the map are written, by name: AdStorage mapped to Denied gives
  // {"AdStorage":"Denied"}.
  for (const auto& [type, status] : consent)
    values[Engine::Enum<ConsentType>::Name(type)] = Engine::Enum<ConsentStatus>::Name(status);
  sdk._calls.Record("FirebaseAnalytics.SetConsent", values);
  sdk.RequireAvailable("FirebaseAnalytics.SetConsent");
}

}  // namespace Sdk::Firebase
