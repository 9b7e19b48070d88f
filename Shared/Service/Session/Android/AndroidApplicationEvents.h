// The Android application's and activities' life cycle, as the app's Java side reports it, raised
// on the engine's main thread (see AndroidApplicationLifeCycleListener). Each activity event takes
// the activity's class path.
#pragma once

#include <string>

#include "Platform/Engine/Event.h"

namespace Shared::Service::Session::Android {

class AndroidApplicationEvents {
 public:
  using ActivityEvent = Engine::Event<const std::string&>;

  static Engine::Event<>& OnCreateEvent();
  static ActivityEvent& OnActivityCreatedEvent();
  static ActivityEvent& OnActivityStartedEvent();
  static ActivityEvent& OnActivityResumedEvent();
  static ActivityEvent& OnActivityPausedEvent();
  static ActivityEvent& OnActivityStoppedEvent();
  static ActivityEvent& OnActivitySaveInstanceStateEvent();
  static ActivityEvent& OnActivityDestroyedEvent();
};

}  // namespace Shared::Service::Session::Android
