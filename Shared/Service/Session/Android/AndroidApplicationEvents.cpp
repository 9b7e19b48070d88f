/*
 * Each accessor keeps its event in a function-local static, built on the first call and shared by
 * the whole process. The listener that raises an event and the service that subscribes to it
 * therefore meet on the same object, whichever of them asks first.
 */
#include "Shared/Service/Session/Android/AndroidApplicationEvents.h"

namespace Shared::Service::Session::Android {

Engine::Event<>& AndroidApplicationEvents::OnCreateEvent() {
  static Engine::Event<> event;
  return event;
}

// The static sits inside the generated function, so each name gets an event of its own.
#define GULPORA_ACTIVITY_EVENT(Name)                                          \
  AndroidApplicationEvents::ActivityEvent& AndroidApplicationEvents::Name() { \
    static ActivityEvent event;                                               \
    return event;                                                             \
  }

GULPORA_ACTIVITY_EVENT(OnActivityCreatedEvent)
GULPORA_ACTIVITY_EVENT(OnActivityStartedEvent)
GULPORA_ACTIVITY_EVENT(OnActivityResumedEvent)
GULPORA_ACTIVITY_EVENT(OnActivityPausedEvent)
GULPORA_ACTIVITY_EVENT(OnActivityStoppedEvent)
GULPORA_ACTIVITY_EVENT(OnActivitySaveInstanceStateEvent)
GULPORA_ACTIVITY_EVENT(OnActivityDestroyedEvent)

#undef GULPORA_ACTIVITY_EVENT

}  // namespace Shared::Service::Session::Android
