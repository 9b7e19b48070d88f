// "game_error": an error or exception written to the engine's log.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Holds one logged error as a message and a severity, and writes both as event parameters. The
// values are fixed at construction, and ToConvertableEvent hands the flat form cache a writer that
// reads them, severity first.
class GameErrorParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GameErrorParams";
  static constexpr std::string_view kEventName = "game_error";

  GameErrorParams(std::optional<std::string> message, LogSeverity severity)
      : _message(std::move(message)), _severity(std::move(severity)) {}
  const std::optional<std::string>& Message() const { return _message; }
  const LogSeverity& Severity() const { return _severity; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      p.Set("severity", _severity.Value());
      // The message may be absent, and the optional is passed on as it is; no empty text is put in
      // its place here.
      p.Set("message", _message);
    });
  }

 private:
  std::optional<std::string> _message;
  LogSeverity _severity;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
