// The sessions, the exit reason and the game-interrupt context over the tracking fixture: their
// repositories and services at their ranks, the session receivers and the time modifier, and the
// repository settings of the app's resources. StartUp runs the two start-up tasks in the start-up
// chain's order (the interrupt report first, then the first session); StartAgain does so after an
// app restart over the same stored preferences.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Repository/GameInterrupt/GameInterruptRepository.h"
#include "Shared/Service/Crash/AndroidCrashService.h"
#include "Shared/Service/GameInterrupt/GameInterruptService.h"
#include "Shared/Service/Session/Android/AndroidSessionService.h"
#include "Shared/Service/Session/Handler/SessionCreatedTrackingHandler.h"
#include "Shared/Service/Session/Handler/SessionPausedTrackingHandler.h"
#include "Shared/Service/Session/Handler/SessionResumedTrackingHandler.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventTimeModifier.h"
#include "Shared/Service/Tracking/TrackingFixture.h"

namespace SessionTest {

// A std::string made from the SDK constant; inline gives every test file that includes this header
// the same object.
inline const std::string kPlayer(Sdk::Android::JavaClass::kPlayerActivity);

class SessionFixture : public TrackingTest::TrackingFixture {
 protected:
  using AndroidSessionService = Shared::Service::Session::Android::AndroidSessionService;
  using GameInterruptService = Shared::Service::GameInterrupt::GameInterruptService;

  // The base SetUp runs first because `resources` is written to right after it. The registry is
  // cleared so that no start-up task of an earlier test is still listed, and the repository
  // settings are reset last, once both files hold the text this fixture needs.
  void SetUp() override {
    TrackingFixture::SetUp();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    resources.Write("Repository/RepositoryConfigurations.json", R"({
      "Shared.Repository.Session.SessionCountRepository": {"name": "session_count", "default_value": "0"},
      "Shared.Repository.Session.SessionRepository": {"name": "session", "default_value": "null"},
      "Shared.Repository.GameInterrupt.GameInterruptRepository": {"name": "game_interrupt", "default_value": "{}"}})");
    // The default is JSON text inside a JSON string, hence the escaped quotes: an edit has to stay
    // valid at both levels.
    resources.Write("Repository/RemoteConfigConfigurations.json", R"({
      "Shared.Repository.Session.SessionConfigRepository":
        {"name": "session_config", "default_value": "{\"session_timeout\":301}"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }
  // The registry is static and outlives the fixture object, so it is emptied again once the base
  // has finished its own clean-up.
  void TearDown() override {
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  }

  // Builds a new table at each call, so StartUp and StartAgain install the same bindings without
  // sharing one table object. The number in each row is the rank of that class.
  static Shared::Core::IoC::BindingTable Table() {
    using namespace Shared::Core::IoC;
    namespace Session = Shared::Service::Session;
    namespace Repos = Shared::Repository;
    using IInitializable = Shared::Core::Handler::Routine::Initializable::IInitializable;
    BindingTable t;
    // The session service ranks before the interrupt service (13 against 21), the reverse of the
    // start-up order, so RunStartUpTasks calls the two by name and does not go by rank.
    t.Row<AndroidSessionService, Session::ISessionService, IInitializable>(13, {ServiceAttribute()});
    t.Row<GameInterruptService, Shared::Service::GameInterrupt::IGameInterruptService, IInitializable>(
        21, {ServiceAttribute()});
    t.Row<Shared::Service::Crash::AndroidCrashService, Shared::Service::Crash::ICrashService>(28, {ServiceAttribute()});
    t.Row<Repos::Session::SessionConfigRepository>(73, {RepositoryAttribute()});
    t.Row<Repos::Session::SessionCountRepository>(74, {RepositoryAttribute()});
    t.Row<Repos::Session::SessionRepository>(75, {RepositoryAttribute()});
    t.Row<Repos::GameInterrupt::GameInterruptRepository>(86, {RepositoryAttribute()});
    // The created receiver has a handler type of its own, while the paused and resumed receivers
    // are both bound as SessionActivityHandler, at ranks 130 and 131.
    t.Row<Session::Handler::SessionCreatedTrackingHandler, Session::Handler::ISessionCreatedHandler,
          Session::Handler::SessionCreatedHandler>(129, {ComponentAttribute()});
    t.Row<Session::Handler::SessionPausedTrackingHandler, Session::Handler::ISessionPausedHandler,
          Session::Handler::SessionActivityHandler>(130, {ComponentAttribute()});
    t.Row<Session::Handler::SessionResumedTrackingHandler, Session::Handler::ISessionResumedHandler,
          Session::Handler::SessionActivityHandler>(131, {ComponentAttribute()});
    namespace EventModify = Shared::Service::Tracking::EventModify;
    t.Row<EventModify::TrackingEventTimeModifier, EventModify::ITrackingEventModifyHandler,
          TrackingTest::TrackingEventHandler>(162, {ComponentAttribute()});
    return t;
  }

  // The table has to be installed first, because the start-up tasks resolve both services from the
  // container.
  void StartUp() {
    Install(Table());
    RunStartUpTasks();
  }
  // The registry is emptied before the restart, so tasks listed by the first run are not mixed
  // with those of the second. Call sessions() and interrupts() again afterwards: a reference kept
  // from before still points to the first run's service.
  void StartAgain() {
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Restart(Table());
    RunStartUpTasks();
  }

  AndroidSessionService& sessions() { return *container->Resolve<AndroidSessionService>(); }
  GameInterruptService& interrupts() { return *container->Resolve<GameInterruptService>(); }
  Sdk::Android::Bridge& bridge() { return Sdk::Android::Bridge::Current(); }
  // Dereferences the bridge's pointer directly, so a listener has to be registered before a test
  // calls this.
  Sdk::Android::IAndroidApplicationLifeCycleListener& listener() { return *bridge().applicationLifeCycleListener(); }
  // Calls the Java side's listener from another thread, as the Android UI thread does, and waits.
  void FromUiThread(const std::function<void(Sdk::Android::IAndroidApplicationLifeCycleListener&)>& call) {
    // The shared pointer is taken on the test's thread and keeps the listener alive while the
    // other thread uses it. Joining at once also keeps the captured references valid and makes the
    // effects of the call visible to the test.
    std::shared_ptr<Sdk::Android::IAndroidApplicationLifeCycleListener> l = bridge().applicationLifeCycleListener();
    std::thread([&] { call(*l); }).join();
  }
  Shared::Entity::Session::SessionEntity StoredSession() {
    // Needs a stored session: value() has nothing to return while the repository still reads its
    // "null" default.
    return container->Resolve<Shared::Repository::Session::SessionRepository>()->Get().value();
  }

  // The parameters of each sent event of that name, in order.
  static std::vector<Engine::JsonValue> Sent(std::string_view name) {
    // An event name that was never sent gives an empty vector, so a test can check the size before
    // it looks at an entry.
    std::vector<Engine::JsonValue> out;
    for (const TrackingTest::Seen& s : TrackingTest::SentEvents())
      if (s.name == name) out.push_back(Engine::Json::Parse(s.json).value());
    return out;
  }
  // The widths of the named parameter in the last sent event of that name.
  static char WidthOf(std::string_view name, std::string_view key) {
    // Searches from the newest event backwards. `widths` holds one character per parameter in the
    // order of the JSON, so the key's position selects its character: in
    // {"level":3,"event_timestamp":1500} the key event_timestamp has index 1 and gives widths[1].
    // If an event of that name lacks the key, the search goes on to an older one.
    const auto& events = TrackingTest::SentEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->name != name) continue;
      const Engine::JsonValue params = Engine::Json::Parse(it->json).value();
      std::size_t index = 0;
      for (const auto& [k, v] : params.items()) {
        if (k == key) return it->widths.at(index);
        ++index;
      }
    }
    // Reached only when no sent event of that name has the key; a comparison with a real width
    // then fails visibly.
    return '?';
  }

 private:
  // Both operations must already have succeeded when Initialize returns, as no frame is stepped
  // here. A failed ASSERT leaves only this function: the second task is then skipped, but the
  // calling test carries on.
  void RunStartUpTasks() {
    ASSERT_TRUE(interrupts().Initialize()->IsSuccess());
    ASSERT_TRUE(sessions().Initialize()->IsSuccess());
  }
};

}  // namespace SessionTest
