// "game_screen": a screen is shown. Each screen has its own persistent counter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"
#include "Shared/Service/Tracking/TrackingScreen.h"

namespace Shared::Service::Tracking::TrackingEvent {

class GameScreenParams : public BaseTrackingEvent, public IConvertableEvent, public ICountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameScreenParams";
  static constexpr std::string_view kEventName = "game_screen";

  // The key is built from the member because the parameter has already been moved from. A screen
  // whose value is "home" gets the key "scene_count_home".
  explicit GameScreenParams(TrackingScreen screen)
      : _screen(std::move(screen)), _countKey("scene_count_" + _screen.Value()) {}
  const TrackingScreen& Screen() const { return _screen; }
  std::int64_t Count() const { return _count; }

  std::string_view EventName() const override { return kEventName; }
  const std::string& CountKey() const override { return _countKey; }
  // Call this before the flat form is asked for: the callback copies the count held at the moment
  // it runs.
  void SetEventCount(std::int64_t count) override { _count = count; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      p.Set("screen", _screen.Value());
      p.Set("count", _count);
    });
  }

 private:
  TrackingScreen _screen;
  // Must stay declared after _screen, since members are initialised in declaration order and the
  // key reads the screen.
  std::string _countKey;
  // Reported as 0 if no count is set.
  std::int64_t _count = 0;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
