// The session events "session_start_customs", "session_pause_customs" and
// "session_resume_customs": the session's id and the Android activity's class and package.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// What the three have in common; each names its own event.
class SessionTrackingEvent : public BaseTrackingEvent, public IConvertableEvent {
 public:
  std::int64_t SessionId() const { return _sessionId; }
  // Set before the flat form is asked for, as its callback copies the values held when it runs.
  void SetSessionId(std::int64_t v) { _sessionId = v; }
  // Optional, so an activity class that is not known stays distinct from an empty name.
  const std::optional<std::string>& ClassName() const { return _className; }
  void SetClassName(std::optional<std::string> v) { _className = std::move(v); }
  const std::optional<std::string>& PackageName() const { return _packageName; }
  void SetPackageName(std::optional<std::string> v) { _packageName = std::move(v); }

  // Written once for all three events, which therefore send the same parameters and differ only in
  // their names. A parameter added here reaches each of them.
  TrackingParams& ToConvertableEvent() override {
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      p.Set("session_id", _sessionId);
      // Passed on as an optional without a test here, so an absent name is handed to Set like a
      // present one.
      p.Set("class_name", _className);
      p.Set("package_name", _packageName);
    });
  }

 protected:
  // Protected, so only a derived event can be built. The texts are taken by value and moved, which
  // lets a caller give up its strings without a copy.
  SessionTrackingEvent(std::int64_t sessionId, std::optional<std::string> className,
                       std::optional<std::string> packageName)
      : _sessionId(sessionId), _className(std::move(className)), _packageName(std::move(packageName)) {}

 private:
  // Has no default value; the constructor has to supply it.
  std::int64_t _sessionId;
  std::optional<std::string> _className;
  std::optional<std::string> _packageName;
  // Private to the base, so derived events reach the form through ToConvertableEvent.
  FlatFormCache _flatForm;
};

// Adds only the names to the base; data and flat form are inherited.
class SessionStartEvent final : public SessionTrackingEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.SessionStartEvent";
  // Static, so the name can be used without an event at hand.
  static constexpr std::string_view kEventName = "session_start_customs";
  SessionStartEvent(std::int64_t sessionId, std::optional<std::string> className,
                    std::optional<std::string> packageName)
      : SessionTrackingEvent(sessionId, std::move(className), std::move(packageName)) {}
  // The base does not override EventName, so each session event has to.
  std::string_view EventName() const override { return kEventName; }
};

// Takes the same values as the start event, so a pause can be matched to its session by the id.
class SessionPauseEvent final : public SessionTrackingEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.SessionPauseEvent";
  static constexpr std::string_view kEventName = "session_pause_customs";
  SessionPauseEvent(std::int64_t sessionId, std::optional<std::string> className,
                    std::optional<std::string> packageName)
      : SessionTrackingEvent(sessionId, std::move(className), std::move(packageName)) {}
  std::string_view EventName() const override { return kEventName; }
};

// Has the same shape as the pause event. Nothing here checks that a pause came before it; the
// order is up to the code that raises the events.
class SessionResumeEvent final : public SessionTrackingEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.SessionResumeEvent";
  static constexpr std::string_view kEventName = "session_resume_customs";
  SessionResumeEvent(std::int64_t sessionId, std::optional<std::string> className,
                     std::optional<std::string> packageName)
      : SessionTrackingEvent(sessionId, std::move(className), std::move(packageName)) {}
  std::string_view EventName() const override { return kEventName; }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
