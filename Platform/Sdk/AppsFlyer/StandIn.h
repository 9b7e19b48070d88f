// The stand-in behind AppsFlyer: after startSDK it hands the scripted conversion data (or
// failure) to the listener and answers the start's request; each in-app event gets its response.
// Every call is recorded in order, and events and ad revenue go to the events log. By default
// there is no conversion data and answers come on the next frame, on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/DelayedCalls.h"

namespace Sdk::AppsFlyer {

class StandIn final : public Engine::RuntimeModule {
 public:
  // What the SDK answers; the "appsflyer" section of an SDK scenario file.
  struct Script {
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
      return std::tuple{
          Json::Field("conversionData", &Script::conversionData),
          Json::Field("conversionError", &Script::conversionError), Json::Field("conversion", &Script::conversion),
          Json::Field("responseStatusCode", &Script::responseStatusCode), Json::Field("responses", &Script::responses)};
    }
  };

  explicit StandIn(Engine::Runtime&) {}
  static StandIn& Current();

  Script& script() { return _script; }
  // "initSDK(\"devkey\", \"\")", "sendEvent(\"af_win\", {})", ...
  const std::vector<std::string>& calls() const { return _calls.calls(); }
  bool started() const { return _started; }
  void Reset();

  void ProcessInput() override { _delayed.RunDue(); }

 private:
  friend class AppsFlyer;

  Script _script;
  CallLog _calls;
  bool _initialised = false;
  bool _started = false;
  std::weak_ptr<IAppsFlyerConversionData> _listener;
  Engine::Event<const AppsFlyerRequestEventArgs&> _onRequestResponse;
  Engine::Event<const AppsFlyerRequestEventArgs&> _onInAppResponse;
  DelayedCalls _delayed{"AppsFlyer"};
};

}  // namespace Sdk::AppsFlyer
