// "loading_to_home": the start-up chain ended; the 15 slowest start-up services by name with
// their seconds, then the whole time. Only "session_id", "event_timestamp" and "level_design"
// may be added.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/RestrictedParamsEvent.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Service::Tracking::TrackingEvent {

class LoadingToHomeParams final : public RestrictedParamsEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.LoadingToHomeParams";
  static constexpr std::string_view kEventName = "loading_to_home";
  static constexpr std::size_t kMaxServices = 15;

  LoadingToHomeParams(float timeCostInSeconds, const Utils::OrderedMap<std::string, float>& serviceLoadTime);
  float TimeCost() const { return _timeCost; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) { p.Set("time", _timeCost); });
  }

 private:
  float _timeCost;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
