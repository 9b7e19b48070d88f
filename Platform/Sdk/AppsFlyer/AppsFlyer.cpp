#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"

#include <stdexcept>

#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/EventLog.h"

namespace Sdk::AppsFlyer {

void AppsFlyer::initSDK(std::string_view devKey, std::string_view appId,
                        const std::shared_ptr<IAppsFlyerConversionData>& listener) {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("initSDK", devKey, appId, listener != nullptr);
  sdk._initialised = true;
  // Held weakly, so the caller must keep its own shared_ptr alive until the conversion answer has
  // come. A repeated initSDK replaces the listener but does not undo a start.
  sdk._listener = listener;
}

void AppsFlyer::setIsDebug(bool debug) { StandIn::Current()._calls.Record("setIsDebug", debug); }

void AppsFlyer::setCustomerUserId(std::string_view id) { StandIn::Current()._calls.Record("setCustomerUserId", id); }

void AppsFlyer::enableTCFDataCollection(bool enable) {
  StandIn::Current()._calls.Record("enableTCFDataCollection", enable);
}

void AppsFlyer::startSDK() {
  StandIn& sdk = StandIn::Current();
  sdk._calls.Record("startSDK");
  // The call is already recorded here, so a refused start still shows in the call log.
  if (!sdk._initialised) throw std::logic_error("AppsFlyer.startSDK: initSDK was not called");
  // A repeated start is recorded too but brings no second conversion answer and no second request
  // response.
  if (sdk._started) return;
  sdk._started = true;
  const StandIn::Script& script = sdk._script;
  if (script.conversionError || script.conversionData) {
    std::weak_ptr<IAppsFlyerConversionData> listener = sdk._listener;
    // The error and data are copied now, so the answer reflects the script as it stood at the
    // start. With both set, the error wins. Queued before the request response, it also runs first
    // when both fall due in the same frame.
    sdk._delayed.After(script.conversion,
                       [listener, error = script.conversionError,
                        data = script.conversionData ? Engine::Json::Dump(*script.conversionData) : std::string()] {
                         auto target = listener.lock();
                         if (!target) return;
                         if (error)
                           target->onConversionDataFail(*error);
                         else
                           target->onConversionDataSuccess(data);
                       });
  }
  sdk.Respond(sdk._onRequestResponse);
}

void AppsFlyer::sendEvent(std::string_view name, const TextMap& values) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue parameters = ToJson(values);
  sdk._calls.Record("sendEvent", name, parameters);
  EventLog::Append("appsflyer", name, parameters);
  sdk.Respond(sdk._onInAppResponse);
}

void AppsFlyer::logAdRevenue(const AFAdRevenueData& data, const OptionalTextMap& additionalParameters) {
  StandIn& sdk = StandIn::Current();
  Engine::JsonValue parameters = Engine::JsonValue::object();
  parameters["MonetizationNetwork"] = data.MonetizationNetwork;
  parameters["MediationNetwork"] = Engine::Enum<MediationNetwork>::Name(data.MediationNetwork);
  parameters["CurrencyIso4217Code"] = data.CurrencyIso4217Code;
  parameters["EventRevenue"] = data.EventRevenue;
  parameters["AdditionalParameters"] = ToJson(additionalParameters);
  sdk._calls.Record("logAdRevenue", parameters);
  EventLog::Append("appsflyer", "logAdRevenue", parameters);
}

void AppsFlyer::updateServerUninstallToken(std::string_view token) {
  StandIn::Current()._calls.Record("updateServerUninstallToken", token);
}

Engine::Event<const AppsFlyerRequestEventArgs&>& AppsFlyer::OnRequestResponse() {
  return StandIn::Current()._onRequestResponse;
}

Engine::Event<const AppsFlyerRequestEventArgs&>& AppsFlyer::OnInAppResponse() {
  return StandIn::Current()._onInAppResponse;
}

}  // namespace Sdk::AppsFlyer
