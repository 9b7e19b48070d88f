/*
 * Initialize starts the first session and subscribes to the activity events; after that a pause
 * stamps the time, and a resume measures the absence from that stamp to choose between NewSession
 * and the resumed receivers. Inject must come before Initialize, because the first session already
 * uses the repositories. Pauses and resumes read the record back from the repository, and their
 * receivers are skipped when it holds none.
 */
#include "Shared/Service/Session/Android/AndroidSessionService.h"

#include <exception>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Shared/Service/Session/SessionUtils.h"
#include "Shared/SharedCoreEvents.h"
#include "Shared/Utils/SharedLogger.h"

namespace Shared::Service::Session::Android {

using Entity::Session::NativeClassEntity;
using Entity::Session::SessionEntity;
using Repository::RemoteConfig::Models::SessionTimeoutConfig;

AndroidSessionService::AndroidSessionService() : _self(std::make_shared<AndroidSessionService*>(this)) {}

AndroidSessionService::~AndroidSessionService() {
  // The token belongs to the runtime it was registered with, so it is given back only while that
  // runtime is still the current one. Before Initialize the pointer is null and nothing is
  // removed.
  if (_quitRuntime && Engine::Runtime::TryCurrent() == _quitRuntime)
    Engine::Application::RemoveWantsToQuit(_wantsToQuitToken);
}

void AndroidSessionService::Inject(Core::IoC::Resolver& resolver) {
  _configRepository = resolver.Resolve<Repository::Session::SessionConfigRepository>();
  _countRepository = resolver.Resolve<Repository::Session::SessionCountRepository>();
  _sessionRepository = resolver.Resolve<Repository::Session::SessionRepository>();
}

std::shared_ptr<Core::Async::IAsyncOperation<>> AndroidSessionService::Initialize() {
  // A repeated call gets the first call's operation, with no second listener, subscription or
  // session.
  if (_initOperation) return _initOperation;
  _androidApplicationLifeCycleListener = AndroidApplicationLifeCycleListener::Create();
  _onResumed = AndroidApplicationEvents::OnActivityResumedEvent().Scoped(
      [this](const std::string& activity) { OnActivityResumed(activity); });
  _onPaused = AndroidApplicationEvents::OnActivityPausedEvent().Scoped(
      [this](const std::string& activity) { OnActivityPaused(activity); });
  // Quitting itself needs nothing more: the pause is tracked when the quit is asked for.
  _onQuitting = Engine::Application::quitting().Scoped([] {});
  _quitRuntime = &Engine::Runtime::Current();
  // The handler captures the weak link instead of this, and answers true once the service is gone,
  // so a dead service never holds up a quit.
  _wantsToQuitToken = Engine::Application::AddWantsToQuit([self = std::weak_ptr(_self)] {
    auto alive = self.lock();
    return !alive || (*alive)->OnWantsToQuit();
  });
  // Until the first resume names an activity, a quit is tracked under this one.
  _currentActivityName = std::string(PlayerActivityName);
  _isInitialized = true;
  // Stored and completed before the first session starts: receivers that run inside NewSession
  // already find the service initialized, and if one of them throws, a later Initialize returns
  // this operation without starting over.
  _initOperation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  _initOperation->Success();
  NewSession(std::string(PlayerActivityName), false);
  return _initOperation;
}

// The order matters to the receivers: the id is set and the record saved before any of them is
// called, so one that asks for SessionId or reads the repository sees the new session. The hub's
// subscribers hear of it last, after the whole chain has run.
void AndroidSessionService::NewSession(const std::string& activity, bool fromResume) {
  _sessionId = SessionUtils::NewSessionId();
  const int count = _countRepository->AddMore(1);
  SessionEntity entity = SessionEntity::NewInstance(_sessionId, count, fromResume, activity);
  _sessionRepository->Save(entity);
  SHARED_LOG_JSON_TAGGED(LogTag(), "new session", "session_id", _sessionId, "session_count", count, "is_from_resume",
                         fromResume, "activity", activity);
  NewSessionHandler().Handle(entity);
  SharedCoreEvents::Session::InvokeNewSessionHandlers(_sessionId);
}

void AndroidSessionService::OnActivityResumed(const std::string& activity) {
  _currentActivityName = activity;
  // Asked for at every resume, so the time-out is not fixed at start-up; without a config the
  // default's value applies.
  std::shared_ptr<const SessionTimeoutConfig> config = _configRepository->Get();
  const int timeout = config ? config->SessionTimeout : SessionTimeoutConfig::NewClientDefault().SessionTimeout;
  // In seconds of double width: the minimum date lies centuries back, beyond the clock's own
  // duration type.
  using Seconds = std::chrono::duration<double>;
  const double elapsed = std::chrono::duration_cast<Seconds>(Engine::Clock::LocalNow().time_since_epoch()).count() -
                         std::chrono::duration_cast<Seconds>(_pausedDateTime.time_since_epoch()).count();
  // The limit itself counts as too long. With a time-out of 30, a pause at 12:00:00 and a resume
  // at 12:00:30 give 30 >= 30 and a new session, while a resume at 12:00:29 continues the stored
  // one.
  if (elapsed >= timeout) {
    NewSession(activity, true);
    return;
  }
  if (auto stored = StoredSession("OnActivityResumed")) ResumedHandler().Handle(*stored, NativeClassEntity(activity));
}

void AndroidSessionService::OnActivityPaused(const std::string& activity) {
  // Only a real pause moves this stamp. A quit request calls Pause directly, so if the app keeps
  // running after it, the next absence is still measured from the last real pause.
  _pausedDateTime = Engine::Clock::LocalNow();
  Pause(activity);
}

void AndroidSessionService::Pause(const std::string& activity) {
  if (auto stored = StoredSession("Pause")) PausedHandler().Handle(*stored, NativeClassEntity(activity));
}

bool AndroidSessionService::OnWantsToQuit() {
  // A receiver that throws is logged and must not block the quit, so the answer is true either
  // way.
  try {
    Pause(_currentActivityName);
  } catch (const std::exception& e) {
    Engine::Log::Error("AndroidSessionService->OnWantsToQuit: " + std::string(e.what()));
  }
  return true;
}

std::optional<SessionEntity> AndroidSessionService::StoredSession(std::string_view step) const {
  std::optional<SessionEntity> stored = _sessionRepository->Get();
  if (!stored) Engine::Log::Error("AndroidSessionService->" + std::string(step) + ": no session is stored");
  return stored;
}

// Built once and then kept, so the set of receivers is fixed by the first session.
AndroidSessionService::CreatedChain& AndroidSessionService::NewSessionHandler() {
  if (!_onNewSessionHandler)
    _onNewSessionHandler = CreatedChain::CreateChainFromType<Handler::ISessionCreatedHandler>();
  return *_onNewSessionHandler;
}

AndroidSessionService::ActivityChain& AndroidSessionService::PausedHandler() {
  if (!_onSessionPausedHandler)
    _onSessionPausedHandler = ActivityChain::CreateChainFromType<Handler::ISessionPausedHandler>();
  return *_onSessionPausedHandler;
}

AndroidSessionService::ActivityChain& AndroidSessionService::ResumedHandler() {
  if (!_onSessionResumedHandler)
    _onSessionResumedHandler = ActivityChain::CreateChainFromType<Handler::ISessionResumedHandler>();
  return *_onSessionResumedHandler;
}

}  // namespace Shared::Service::Session::Android
