// Stamps every event that takes extra parameters with "event_timestamp": the engine clock's UTC
// time as Unix milliseconds. It runs last, so the stamp wins over a static property of that name.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/EventModify/ITrackingEventModifyHandler.h"
#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Tracking::EventModify {

class TrackingEventTimeModifier final : public ITrackingEventModifyHandler,
                                        public Core::Handler::IHandler<ITrackingEvent&> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.EventModify.TrackingEventTimeModifier";

  void Handle(ITrackingEvent& e) override;

 private:
  std::string _paramName = "event_timestamp";
};

}  // namespace Shared::Service::Tracking::EventModify
