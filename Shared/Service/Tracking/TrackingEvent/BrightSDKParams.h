// "bright_sdk": a Bright SDK screen and the player's choice. Nothing raises it yet.
#pragma once

#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Pairs a Bright SDK screen with the action taken on it. The constructor stores both, and
// ToConvertableEvent passes a writer for them to the flat form cache, together with ExParams.
class BrightSDKParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.BrightSDKParams";
  static constexpr std::string_view kEventName = "bright_sdk";

  BrightSDKParams(BrightSDKScreen screen, BrightSDKAction action)
      : _screen(std::move(screen)), _action(std::move(action)) {}

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      // Value() supplies what is written, so the parameter holds the wrapped value and not the
      // wrapper object.
      p.Set("screen", _screen.Value());
      p.Set("action", _action.Value());
    });
  }

 private:
  BrightSDKScreen _screen;
  BrightSDKAction _action;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
