// The three session receivers, which differ only in the event they send.
#include <optional>
#include <string>

#include "Shared/Service/Session/Handler/SessionCreatedTrackingHandler.h"
#include "Shared/Service/Session/Handler/SessionPausedTrackingHandler.h"
#include "Shared/Service/Session/Handler/SessionResumedTrackingHandler.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingEvent/SessionStartEvent.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::Service::Session::Handler {

namespace {

using Entity::Session::NativeClassEntity;
using Entity::Session::SessionEntity;

std::string OrNull(const std::optional<std::string>& text) { return text.value_or("null"); }

// A missing activity, or a missing part of one, is sent as "null".
template <class Event>
void Track(std::int64_t sessionId, const std::optional<NativeClassEntity>& activity) {
  // An event type used here needs a constructor that takes the session id, the class name and the
  // package name, in that order. An activity with class "Main" and no package is sent as "Main"
  // and "null".
  Tracking::TrackingUtility::Track(Event(sessionId, activity ? OrNull(activity->ClassName) : "null",
                                         activity ? OrNull(activity->PackageName) : "null"));
}

}  // namespace

// The new-session chain passes only the record, so the activity comes from the record itself.
void SessionCreatedTrackingHandler::Handle(const SessionEntity& entity) {
  Track<Tracking::TrackingEvent::SessionStartEvent>(entity.SessionId, entity.NativeClass);
  // Follows the start event, which already has the id as its own argument.
  Tracking::StaticEventPropertyRegistry::SetProperty("session_id", Tracking::TrackingValue(entity.SessionId));
}

// Sends the activity passed with the call; the one in the record is where the session began.
void SessionPausedTrackingHandler::Handle(const SessionEntity& entity, const NativeClassEntity& activity) {
  // The reference becomes a filled optional, so only a missing part can turn into "null" here.
  Track<Tracking::TrackingEvent::SessionPauseEvent>(entity.SessionId, activity);
}

// Reached only after an absence shorter than the time-out; a longer one goes to the created
// handler.
void SessionResumedTrackingHandler::Handle(const SessionEntity& entity, const NativeClassEntity& activity) {
  Track<Tracking::TrackingEvent::SessionResumeEvent>(entity.SessionId, activity);
}

}  // namespace Shared::Service::Session::Handler
