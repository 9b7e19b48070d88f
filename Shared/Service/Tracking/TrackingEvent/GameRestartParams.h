// "game_restart": the player restarts from the match end.
#pragma once

#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Carries one value of its own, the place of the restart, which is fixed at construction.
class GameRestartParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameRestartParams";
  static constexpr std::string_view kEventName = "game_restart";

  // Explicit, so a bare location is not turned into an event by an implicit conversion.
  explicit GameRestartParams(GameRestartLocation location) : _location(std::move(location)) {}
  const GameRestartLocation& Location() const { return _location; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    // The callback captures this and reads the location from the member, so the event must be
    // alive while it runs.
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) { p.Set("location", _location.Value()); });
  }

 private:
  GameRestartLocation _location;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
