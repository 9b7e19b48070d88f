// "game_start": a match starts. It has no parameters of its own; the modifiers count it.
#pragma once

#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class GameStartParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameStartParams";
  static constexpr std::string_view kEventName = "game_start";

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [](TrackingParams&) {});
  }

 private:
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
