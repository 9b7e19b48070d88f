/*
 * Turns each AppMetrica call into a record on the current StandIn, which holds the configuration,
 * the call log and the delayed answers. Activate must come first: it stores the configuration at
 * once and raises OnActivation later. Events and both kinds of revenue then also go to EventLog,
 * after RecordActive has accepted them, while profile, attribution and start-up calls stay in the
 * call log.
 */
#include "Platform/Sdk/AppMetrica/AppMetrica.h"

#include <stdexcept>

#include "Platform/Sdk/AppMetrica/StandIn.h"
#include "Platform/Sdk/EventLog.h"

namespace Sdk::AppMetrica {

namespace {

template <class T>
Engine::JsonValue OrNull(const std::optional<T>& value) {
  return value ? Engine::JsonValue(*value) : Engine::JsonValue(nullptr);
}

// Unset settings are left out altogether, unlike the revenue records below, which write null for
// them.
Engine::JsonValue ToJson(const AppMetricaConfig& c) {
  Engine::JsonValue j = Engine::JsonValue::object();
  j["ApiKey"] = c.ApiKey;
  auto put = [&](const char* key, const auto& value) {
    // Tests whether the setting is present, not its value, so Logs set to false is still written.
    if (value) j[key] = *value;
  };
  put("SessionTimeout", c.SessionTimeout);
  put("Logs", c.Logs);
  put("RevenueAutoTrackingEnabled", c.RevenueAutoTrackingEnabled);
  put("SessionsAutoTrackingEnabled", c.SessionsAutoTrackingEnabled);
  put("MaxReportsCount", c.MaxReportsCount);
  put("MaxReportsInDatabaseCount", c.MaxReportsInDatabaseCount);
  put("UserProfileID", c.UserProfileID);
  return j;
}

Engine::JsonValue ToJson(const AdRevenue& r) {
  Engine::JsonValue j = Engine::JsonValue::object();
  j["Revenue"] = r.Revenue;
  j["Currency"] = r.Currency;
  j["AdNetwork"] = OrNull(r.AdNetwork);
  j["AdUnitName"] = OrNull(r.AdUnitName);
  j["AdPlacementName"] = OrNull(r.AdPlacementName);
  j["AdType"] = r.AdType ? Engine::JsonValue(Engine::Enum<AdType>::Name(*r.AdType)) : Engine::JsonValue(nullptr);
  // The qualifier is needed because the ToJson overloads in this namespace hide the one in Sdk.
  j["Payload"] = r.Payload ? Sdk::ToJson(*r.Payload) : Engine::JsonValue(nullptr);
  return j;
}

Engine::JsonValue ToJson(const Revenue& r) {
  Engine::JsonValue j = Engine::JsonValue::object();
  // Stays an integer count of millionths: a price of 1.99 is 1990000.
  j["PriceMicros"] = r.PriceMicros;
  j["Currency"] = r.Currency;
  j["ProductID"] = OrNull(r.ProductID);
  // No receipt gives null, while a receipt with neither field set gives an object with two nulls.
  if (r.Receipt)
    j["Receipt"] = {{"Data", OrNull(r.Receipt->Data)}, {"Signature", OrNull(r.Receipt->Signature)}};
  else
    j["Receipt"] = nullptr;
  return j;
}

Engine::JsonValue ToJson(const UserProfile& profile) {
  Engine::JsonValue j = Engine::JsonValue::object();
  // Updates apply in order, so setting one key to 1 and then to 2 leaves 2.
  for (const UserProfileUpdate& u : profile.Updates())
    std::visit([&](const auto& value) { j[u.Key()] = value; }, u.GetValue());
  return j;
}

}  // namespace

bool AppMetrica::IsActivated() { return StandIn::Current()._config.has_value(); }

void AppMetrica::Activate(const AppMetricaConfig& config) {
  StandIn& sdk = StandIn::Current();
  // Logged ahead of the early return, so repeated activations show up too; the first configuration
  // stays in force.
  sdk._calls.Record("Activate", ToJson(config));
  if (sdk._config) return;
  // Set before the delayed event, so reports are accepted right after this call without waiting
  // for OnActivation.
  sdk._config = config;
  // Copies config, since the caller's object may be gone when the event is raised.
  sdk._delayed.After(sdk._script.activation, [&sdk, config] { sdk._onActivation.Invoke(config); });
}

Engine::Event<const AppMetricaConfig&>& AppMetrica::OnActivation() { return StandIn::Current()._onActivation; }

void AppMetrica::ReportEvent(std::string_view name, std::string_view json) {
  StandIn& sdk = StandIn::Current();
  // Comes before parsing, so a report with bad parameters is in the call log but not in the events
  // log.
  sdk.RecordActive("ReportEvent", name, json);
  // Empty text becomes an empty object. Text such as [1] parses but is refused below, because it
  // is not an object.
  std::optional<Engine::JsonValue> parameters = json.empty() ? Engine::JsonValue::object() : Engine::Json::Parse(json);
  if (!parameters || !parameters->is_object())
    throw std::invalid_argument("AppMetrica.ReportEvent: the parameters of " + std::string(name) +
                                " are not one JSON object");
  EventLog::Append("appmetrica", name, *parameters);
}

void AppMetrica::ReportAdRevenue(const AdRevenue& adRevenue) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue record = ToJson(adRevenue);
  // Must precede the append, so that a report refused before activation leaves no entry in the
  // events log.
  sdk.RecordActive("ReportAdRevenue", record);
  EventLog::Append("appmetrica", "ReportAdRevenue", record);
}

void AppMetrica::ReportRevenue(const Revenue& revenue) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue record = ToJson(revenue);
  sdk.RecordActive("ReportRevenue", record);
  EventLog::Append("appmetrica", "ReportRevenue", record);
}

void AppMetrica::ReportUserProfile(const UserProfile& profile) {
  StandIn::Current().RecordActive("ReportUserProfile", ToJson(profile));
}

void AppMetrica::SetUserProfileID(std::string_view id) { StandIn::Current().RecordActive("SetUserProfileID", id); }

void AppMetrica::ReportExternalAttribution(const ExternalAttribution& attribution) {
  // Data is passed on as text, without being parsed.
  StandIn::Current().RecordActive("ReportExternalAttribution", attribution.Source, attribution.Data);
}

void AppMetrica::RequestStartupParams(StartupParamsCallback callback, const std::vector<std::string>& identifiers) {
  StandIn& sdk = StandIn::Current();
  sdk.RecordActive("RequestStartupParams", identifiers);
  if (!callback) return;
  TextMap result;
  // Built now, because identifiers is only a reference to the caller's list. Order and repeated
  // ids are kept.
  for (const std::string& id : identifiers) result.emplace_back(id, "standin-" + id);
  // The callback never runs inside this call's own body; it is moved into the delayed task
  // together with its result.
  sdk._delayed.After(sdk._script.startupParams,
                     [callback = std::move(callback), result = std::move(result)] { callback(result, std::nullopt); });
}

}  // namespace Sdk::AppMetrica
