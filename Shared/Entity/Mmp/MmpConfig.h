// The remote forwarding rules of tracked events to the attribution SDK. The remote value is a
// list of EventConfig; MmpConfig itself only holds the record type.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Mmp {

struct MmpConfig {
  static constexpr std::string_view kFullName = "Shared.Entity.Mmp.MmpConfig";

  struct EventConfig {
    static constexpr std::string_view kFullName = "Shared.Entity.Mmp.MmpConfig+EventConfig";

    std::string EventName;
    // An expression over the event's parameters.
    std::string ParamCondition;
    std::string appsflyerEventName;
    std::string adjustEventToken;

    static constexpr auto JsonFields() {
      return std::tuple{Engine::Json::Field("eventName", &EventConfig::EventName),
                        Engine::Json::Field("paramCondition", &EventConfig::ParamCondition),
                        Engine::Json::Field("appsflyerEventName", &EventConfig::appsflyerEventName),
                        Engine::Json::Field("adjustEventToken", &EventConfig::adjustEventToken)};
    }
  };
};

}  // namespace Shared::Entity::Mmp
