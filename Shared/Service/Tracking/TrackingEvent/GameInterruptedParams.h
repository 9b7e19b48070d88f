// "game_interupted" (spelled so on the wire): the previous run was interrupted; the saved
// context parameters, then the exit reason. By default only "event_timestamp" may be added.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Shared/Service/Tracking/CrashReason.h"
#include "Shared/Service/Tracking/TrackingEvent/RestrictedParamsEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class GameInterruptedParams final : public RestrictedParamsEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameInterruptedParams";
  static constexpr std::string_view kEventName = "game_interupted";

  GameInterruptedParams(CrashReason crashReason, TrackingParams exParams,
                        const std::vector<std::string>& allowParamNames)
      : RestrictedParamsEvent(std::move(exParams), allowParamNames), _crashReason(std::move(crashReason)) {}
  GameInterruptedParams(CrashReason crashReason, TrackingParams exParams)
      : GameInterruptedParams(std::move(crashReason), std::move(exParams), {"event_timestamp"}) {}
  const CrashReason& Reason() const { return _crashReason; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) { p.Set("reason", _crashReason.Value()); });
  }

 private:
  CrashReason _crashReason;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
