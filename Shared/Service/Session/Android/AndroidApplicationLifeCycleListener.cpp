/*
 * Turns the Java side's callbacks into tasks for the engine's main thread, where each invokes its
 * static event. Create makes the proxy and hands it to the bridge, and from then on the activity
 * callbacks pass through Raise, apart from the pre-stop one, which is dropped. The proxy keeps no
 * state, so what a callback leads to depends only on who has subscribed when its task runs.
 */
#include "Shared/Service/Session/Android/AndroidApplicationLifeCycleListener.h"

#include <exception>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainThread.h"
#include "Shared/Service/Session/Android/AndroidApplicationEvents.h"

namespace Shared::Service::Session::Android {

namespace {

using ActivityEvent = AndroidApplicationEvents::ActivityEvent;

// Always posted, also from the main thread, so callbacks keep their order whichever thread
// reports them.
void Raise(ActivityEvent& (*event)(), const std::string& activity) {
  // The class path is captured by value, because the caller's string may be gone when the task
  // runs. The event is passed as a function pointer and looked up inside the task.
  Engine::MainThread::Post([event, activity] { event().Invoke(activity); });
}

}  // namespace

std::shared_ptr<AndroidApplicationLifeCycleListener> AndroidApplicationLifeCycleListener::Create() {
  // The constructor is private, out of reach of std::make_shared, hence the plain new.
  std::shared_ptr<AndroidApplicationLifeCycleListener> proxy(new AndroidApplicationLifeCycleListener());
  try {
    Sdk::Android::Bridge::Current().SetApplicationLifeCycleListener(proxy);
  } catch (const std::exception& e) {
    // The exception stops here and the proxy is still returned, so the session service can go on
    // to start its first session.
    Engine::Log::Error(
        "AndroidApplicationLifeCycleListener: MyApplication.setAndroidApplicationLifeCycleListener "
        "is missing, no activity callbacks will arrive: " +
        std::string(e.what()));
  }
  return proxy;
}

void AndroidApplicationLifeCycleListener::onCreate() {
  // Posted directly, since Raise takes only events that carry an activity.
  Engine::MainThread::Post([] { AndroidApplicationEvents::OnCreateEvent().Invoke(); });
}

void AndroidApplicationLifeCycleListener::onActivityCreated(const std::string& activity) {
  Raise(&AndroidApplicationEvents::OnActivityCreatedEvent, activity);
}

void AndroidApplicationLifeCycleListener::onActivityStarted(const std::string& activity) {
  Raise(&AndroidApplicationEvents::OnActivityStartedEvent, activity);
}

void AndroidApplicationLifeCycleListener::onActivityResumed(const std::string& activity) {
  Raise(&AndroidApplicationEvents::OnActivityResumedEvent, activity);
}

void AndroidApplicationLifeCycleListener::onActivityPaused(const std::string& activity) {
  Raise(&AndroidApplicationEvents::OnActivityPausedEvent, activity);
}

// No event stands for this step; the stop is reported by onActivityStopped.
void AndroidApplicationLifeCycleListener::onActivityPreStopped(const std::string&) {}

void AndroidApplicationLifeCycleListener::onActivityStopped(const std::string& activity) {
  Raise(&AndroidApplicationEvents::OnActivityStoppedEvent, activity);
}

void AndroidApplicationLifeCycleListener::onActivitySaveInstanceState(const std::string& activity) {
  Raise(&AndroidApplicationEvents::OnActivitySaveInstanceStateEvent, activity);
}

void AndroidApplicationLifeCycleListener::onActivityDestroyed(const std::string& activity) {
  Raise(&AndroidApplicationEvents::OnActivityDestroyedEvent, activity);
}

}  // namespace Shared::Service::Session::Android
