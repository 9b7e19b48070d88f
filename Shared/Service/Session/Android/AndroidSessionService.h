// Sessions on Android: one starts with the app, and a new one whenever the activity comes back
// after having been away for at least the remote session time-out; a shorter absence resumes the
// current one. Each new session gets an id (the Unix milliseconds of its start) and the next
// count, is stored, goes to the new-session receivers and is announced on the hub; pauses and
// resumes go to their receivers with the stored record.
//
// The activity's callbacks reach it through AndroidApplicationEvents on the main thread, so all of
// its state is the main thread's.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/SequenceHandlerChain.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Session/SessionConfigRepository.h"
#include "Shared/Repository/Session/SessionCountRepository.h"
#include "Shared/Repository/Session/SessionRepository.h"
#include "Shared/Service/Session/Android/AndroidApplicationEvents.h"
#include "Shared/Service/Session/Android/AndroidApplicationLifeCycleListener.h"
#include "Shared/Service/Session/Handler/ISessionHandlers.h"
#include "Shared/Service/Session/ISessionService.h"
#include "Shared/Utilities/ISharedLogTag.h"

namespace Shared::Service::Session::Android {

class AndroidSessionService final : public ISessionService, public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Session.Android.AndroidSessionService";
  // The app's main activity.
  static constexpr std::string_view PlayerActivityName = Sdk::Android::JavaClass::kPlayerActivity;

  AndroidSessionService();
  ~AndroidSessionService() override;
  AndroidSessionService(const AndroidSessionService&) = delete;
  AndroidSessionService& operator=(const AndroidSessionService&) = delete;

  void Inject(Core::IoC::Resolver& resolver);

  bool IsInitialized() const override { return _isInitialized; }
  // Listens to the activity and starts the first session; completes at once.
  std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() override;
  std::int64_t SessionId() const override { return _sessionId; }
  std::string LogTag() const override { return "Session"; }

 private:
  using DateTime = Engine::Clock::TimePoint;
  using CreatedChain = Core::Handler::SequenceHandlerChain<const Entity::Session::SessionEntity&>;
  using ActivityChain = Core::Handler::SequenceHandlerChain<const Entity::Session::SessionEntity&,
                                                            const Entity::Session::NativeClassEntity&>;

  void NewSession(const std::string& activity, bool fromResume);
  void OnActivityResumed(const std::string& activity);
  void OnActivityPaused(const std::string& activity);
  void Pause(const std::string& activity);
  bool OnWantsToQuit();
  // The stored record, or none (logged) when nothing is stored.
  std::optional<Entity::Session::SessionEntity> StoredSession(std::string_view step) const;

  // Each chain is built on first use, from the container's receivers in binding order.
  CreatedChain& NewSessionHandler();
  ActivityChain& PausedHandler();
  ActivityChain& ResumedHandler();

  Repository::Session::SessionConfigRepository* _configRepository = nullptr;
  Repository::Session::SessionCountRepository* _countRepository = nullptr;
  Repository::Session::SessionRepository* _sessionRepository = nullptr;

  std::int64_t _sessionId = 0;
  std::optional<CreatedChain> _onNewSessionHandler;
  std::optional<ActivityChain> _onSessionPausedHandler;
  std::optional<ActivityChain> _onSessionResumedHandler;
  std::shared_ptr<AndroidApplicationLifeCycleListener> _androidApplicationLifeCycleListener;
  // The minimum date until the first pause, so that a resume before any pause starts a session.
  DateTime _pausedDateTime = DateTime::min();
  std::string _currentActivityName;
  std::shared_ptr<Core::Async::SharedAsyncOperation<>> _initOperation;
  bool _isInitialized = false;

  AndroidApplicationEvents::ActivityEvent::Subscription _onResumed;
  AndroidApplicationEvents::ActivityEvent::Subscription _onPaused;
  Engine::Event<>::Subscription _onQuitting;
  // The quit handler's registration, removed with this service while its runtime lives; the
  // handler itself holds only a weak link, so a runtime that outlives the service never calls it.
  Engine::Runtime* _quitRuntime = nullptr;
  std::uint64_t _wantsToQuitToken = 0;
  std::shared_ptr<AndroidSessionService*> _self;
};

}  // namespace Shared::Service::Session::Android
