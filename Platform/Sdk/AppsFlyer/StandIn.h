// The stand-in behind AppsFlyer: after startSDK it hands the scripted conversion data (or
// failure) to the listener and answers the start's request; each in-app event gets its response.
// Every call is recorded in order, and events and ad revenue go to the events log. By default
// there is no conversion data and answers come on the next frame, on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::AppsFlyer {

// What the SDK answers; the "appsflyer" section of an SDK scenario file.
struct AppsFlyerScript {
  // A JSON object given to onConversionDataSuccess; none: no conversion data.
  std::optional<Engine::JsonValue> conversionData;
  // Given to onConversionDataFail instead, when set.
  std::optional<std::string> conversionError;
  Delivery conversion;
  // The status code of the request and in-app responses.
  int responseStatusCode = 200;
  Delivery responses;

  static constexpr auto JsonFields() {
    using Engine::Json;
    return std::tuple{Json::Field("conversionData", &AppsFlyerScript::conversionData),
                      Json::Field("conversionError", &AppsFlyerScript::conversionError),
                      Json::Field("conversion", &AppsFlyerScript::conversion),
                      Json::Field("responseStatusCode", &AppsFlyerScript::responseStatusCode),
                      Json::Field("responses", &AppsFlyerScript::responses)};
  }
};

class StandIn final : public StandInModule<StandIn, AppsFlyerScript> {
 public:
  // Its calls read "initSDK(\"devkey\", \"\", true)" (true: with a listener), "sendEvent(\"af_win\", {})", ...
  explicit StandIn(Engine::Runtime&) : StandInModule("AppsFlyer") {}

  bool started() const { return _started; }
  void Reset();

 private:
  friend class AppsFlyer;

  // Raises `event` with the scripted response after its delivery.
  void Respond(Engine::Event<const AppsFlyerRequestEventArgs&>& event);

  bool _initialised = false;
  bool _started = false;
  std::weak_ptr<IAppsFlyerConversionData> _listener;
  Engine::Event<const AppsFlyerRequestEventArgs&> _onRequestResponse;
  Engine::Event<const AppsFlyerRequestEventArgs&> _onInAppResponse;
};

}  // namespace Sdk::AppsFlyer
