// The stand-in behind AppMetrica: activation answers OnActivation as scripted, start-up
// parameters are answered with "standin-" + their id, every call is recorded in order (a refused
// one too) and events and revenue records go to the events log. By default answers come on the
// next frame, on the main thread.
#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::AppMetrica {

// What the SDK answers; the "appmetrica" section of an SDK scenario file.
struct AppMetricaScript {
  Delivery activation;
  Delivery startupParams;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("activation", &AppMetricaScript::activation),
                      Engine::Json::Field("startupParams", &AppMetricaScript::startupParams)};
  }
};

class StandIn final : public StandInModule<StandIn, AppMetricaScript> {
 public:
  // Its calls read "Activate({\"ApiKey\":\"key\",...})", "ReportEvent(\"start\", \"{\\\"level\\\":1}\")", ...
  explicit StandIn(Engine::Runtime&) : StandInModule("AppMetrica") {}

  // The configuration it was activated with.
  const std::optional<AppMetricaConfig>& config() const { return _config; }
  void Reset();

 private:
  friend class AppMetrica;

  // Records the call, then refuses it before activation.
  template <class... Args>
  void RecordActive(std::string_view call, const Args&... arguments) {
    _calls.Record(call, arguments...);
    if (!_config) RefuseInactive(call);
  }
  [[noreturn]] static void RefuseInactive(std::string_view call);

  std::optional<AppMetricaConfig> _config;
  Engine::Event<const AppMetricaConfig&> _onActivation;
};

}  // namespace Sdk::AppMetrica
