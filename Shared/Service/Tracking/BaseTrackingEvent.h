// The base of the event classes: owns the extra parameters, which start empty. A value object
// added as an extra parameter is stored as its text.
#pragma once

#include <string_view>

#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Tracking {

class BaseTrackingEvent : public IExParamsEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.BaseTrackingEvent";

  const TrackingParams& ExParams() const override { return _exParams; }
  void AddParams(std::string_view name, TrackingValue value) override;

 protected:
  BaseTrackingEvent() = default;

 private:
  TrackingParams _exParams;
};

}  // namespace Shared::Service::Tracking
