// The stand-in behind AppMetrica: activation answers OnActivation as scripted, start-up
// parameters are answered with "standin-" + their id, every call is recorded in order (a refused
// one too) and events and revenue records go to the events log. By default answers come on the
// next frame, on the main thread.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/DelayedCalls.h"

namespace Sdk::AppMetrica {

class StandIn final : public Engine::RuntimeModule {
 public:
  // What the SDK answers; the "appmetrica" section of an SDK scenario file.
  struct Script {
    Delivery activation;
    Delivery startupParams;

    static constexpr auto JsonFields() {
      return std::tuple{Engine::Json::Field("activation", &Script::activation),
                        Engine::Json::Field("startupParams", &Script::startupParams)};
    }
  };

  explicit StandIn(Engine::Runtime&) {}
  static StandIn& Current();

  Script& script() { return _script; }
  // "Activate({\"ApiKey\":\"key\",...})", "ReportEvent(\"start\", {\"level\":1})", ...
  const std::vector<std::string>& calls() const { return _calls.calls(); }
  // The configuration it was activated with.
  const std::optional<AppMetricaConfig>& config() const { return _config; }
  void Reset();

  void ProcessInput() override { _delayed.RunDue(); }

 private:
  friend class AppMetrica;

  void RequireActivated(std::string_view call) const;

  Script _script;
  CallLog _calls;
  std::optional<AppMetricaConfig> _config;
  Engine::Event<const AppMetricaConfig&> _onActivation;
  DelayedCalls _delayed{"AppMetrica"};
};

}  // namespace Sdk::AppMetrica
