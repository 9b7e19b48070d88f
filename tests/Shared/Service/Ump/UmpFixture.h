// The consent service over a project container: the service, its four stored values and remote
// switch, the switch's validator, the four consent receivers, the scheduler, a recording
// game-interrupt context and the tracking service with a recording sender. Firebase has answered
// its dependency check; the consent SDK and the Android side start fresh, as on a first install.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "../Tracking/TrackingFixture.h"
#include "Platform/Engine/Json.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Platform/Sdk/Ump/StandIn.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Repository/Ump/UmpConfigRepository.h"
#include "Shared/Service/GameInterrupt/IGameInterruptService.h"
#include "Shared/Service/Schedule/SharedScheduleService.h"
#include "Shared/Service/Ump/GameInterruptScreen.h"
#include "Shared/Service/Ump/Handlers/Android/AndroidFyber.h"
#include "Shared/Service/Ump/Handlers/Android/AndroidInMobi.h"
#include "Shared/Service/Ump/Handlers/Android/FyberUmpValueSyncHandler.h"
#include "Shared/Service/Ump/Handlers/FirebaseUmpValueSyncHandler.h"
#include "Shared/Service/Ump/Handlers/InMobiUmpValueSyncHandler.h"
#include "Shared/Service/Ump/Handlers/LevelPlayUmpValueSyncHandler.h"
#include "Shared/Service/Ump/SharedUmpService.h"
#include "Shared/Service/Ump/UmpFlag.h"

namespace UmpTesting {

namespace Ump = Shared::Service::Ump;
using Ump::SharedUmpService;

// The game-interrupt context, kept in memory.
class InterruptContext final : public Shared::Service::GameInterrupt::IGameInterruptService {
 public:
  static constexpr std::string_view kFullName = "Test.InterruptContext";
  Engine::JsonValue data = Engine::JsonValue::object();

  bool IsInitialized() const override { return true; }
  // The operation is already complete when returned, so nothing that waits for this service needs
  // a frame.
  std::shared_ptr<Shared::Core::Async::IAsyncOperation<>> Initialize() override {
    auto done = std::make_shared<Shared::Core::Async::SharedAsyncOperation<>>();
    done->Success();
    return done;
  }
  // Replaces the whole object. GetGameInterruptedData() returns a copy, so a caller that adds a
  // key has to pass the full object back through here for it to be kept.
  void PrepareGameInterrupt(const Engine::JsonValue& d) override { data = d; }
  void TrackGameInterrupt() override {}
  Engine::JsonValue GetGameInterruptedData() override { return data; }
  void UpdateSessionId(std::int64_t) override {}
  void UpdateWith(Shared::Service::Tracking::TrackingEvent::GameStartParams&,
                  const std::vector<std::string>&) override {}
};

// Writes a Java argument as JSON text, so that a call can be compared as one string: the text 1YNN
// comes out with quotes, true and 1 without, and a JSON object as its content.
inline std::string Describe(const Sdk::Android::JavaValue& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        // The lambda is compiled once per type the variant can hold, and if constexpr drops the
        // branches that do not fit, so the last one need not compile for the types handled above
        // it.
        if constexpr (std::is_same_v<T, std::monostate>)
          return "null";
        else if constexpr (std::is_same_v<T, Sdk::Android::JsonObject>)
          return x.json().dump();
        else
          return nlohmann::ordered_json(x).dump();
      },
      v);
}

// Base of the consent tests. Much of what they touch is static and outlives a test (the registry,
// the ready flag, the screen updater), so SetUp puts it into a known state and TearDown clears it
// again.
class UmpTest : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    // The default value is JSON kept as text inside JSON. The raw literal passes the backslashes
    // on to the file, and parsing the file yields
    // {"enable_consent_android":true,"enable_consent_iOS":true}, which a second parse can read.
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.Ump.UmpConfigRepository": {"name": "ump_config", )"
                    R"("default_value": "{\"enable_consent_android\":true,\"enable_consent_iOS\":true}"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    Ump::UmpFlag::SetIsUmpReady(false);
    Ump::GameInterruptScreen::SetUpdater(nullptr);

    using namespace Shared::Core::IoC;
    namespace Repos = Shared::Repository::Ump;
    namespace Handlers = Ump::Handlers;
    using Shared::Core::Repository::IIntRepository;
    using Shared::Core::Repository::IStringRepository;
    // Binds the object the fixture itself holds, so a test can look at interrupt->data and see
    // what the service wrote.
    container->BindInstance<InterruptContext, Shared::Service::GameInterrupt::IGameInterruptService>(interrupt,
                                                                                                     "Test.Context");
    BindingTable t;
    t.Row<SharedUmpService, Ump::IUmpService>(10, {ServiceAttribute()});
    // Also bound as a frame update, so that Step() drives its passes. Without them the status
    // time-out would never fire.
    t.Row<Shared::Service::Schedule::SharedScheduleService, Shared::Service::Schedule::ISharedScheduleService,
          Shared::Core::LifeCycle::IFrameUpdate>(14, {ServiceAttribute()});
    t.Row<Repos::GdprAppliesRepository, IIntRepository>(61, {RepositoryAttribute()});
    t.Row<Repos::PurposeConsentsRepository, IStringRepository>(62, {RepositoryAttribute()});
    t.Row<Repos::TcStringRepository, IStringRepository>(63, {RepositoryAttribute()});
    t.Row<Repos::UmpConfigRepository>(64, {RepositoryAttribute()});
    t.Row<Repos::UsPrivacyStringRepository, IStringRepository>(65, {RepositoryAttribute()});
    t.Row<Ump::Validation::SharedUmpConfigValidator, Ump::Validation::IUmpValidator>(124, {ComponentAttribute()});
    // This handler and the three below share one interface, and Sync() reaches them all. A new
    // receiver needs a row here, and its calls need a place in ReceiverCalls() to be seen by the
    // tests.
    t.Row<Handlers::FirebaseUmpValueSyncHandler, Handlers::IUmpValueSyncHandler>(125, {ComponentAttribute()});
    t.Row<Handlers::InMobiUmpValueSyncHandler, Handlers::IUmpValueSyncHandler>(126, {ComponentAttribute()});
    t.Row<Handlers::LevelPlayUmpValueSyncHandler, Handlers::IUmpValueSyncHandler>(127, {ComponentAttribute()});
    t.Row<Handlers::Android::FyberUmpValueSyncHandler, Handlers::IUmpValueSyncHandler>(128, {ComponentAttribute()});
    Install(std::move(t));

    // Firebase's answer arrives with the Step() that follows. That step also puts the frame
    // counter at 1 before a test begins, and the time-out tests count from there.
    Sdk::Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    Step();
  }
  void TearDown() override {
    // An updater set by a test may refer to that test's local variables, which are gone by now, so
    // it is dropped before anything else runs.
    Ump::GameInterruptScreen::SetUpdater(nullptr);
    Ump::UmpFlag::SetIsUmpReady(false);
    TrackingFixture::TearDown();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  }

  // Resolves the same instance on each call, which the tests rely on when they call Initialize()
  // or Edit() twice and expect one operation.
  SharedUmpService& service() { return *container->Resolve<SharedUmpService>(); }
  // A reference into the live script: a write takes effect for later requests, so a test can let
  // one request succeed and make the next one fail.
  Sdk::Ump::StandIn::Script& script() { return Sdk::Ump::StandIn::Current().script(); }
  const std::vector<std::string>& umpCalls() { return Sdk::Ump::StandIn::Current().calls(); }
  Sdk::Android::Bridge& bridge() { return Sdk::Android::Bridge::Current(); }

  // The partner SDKs' calls in order, one text each: the Java side's "Class.method(arguments)"
  // (InMobi, its JSON object's puts, Fyber), then the mediation agent's metadata calls.
  std::vector<std::string> ReceiverCalls() {
    namespace Android = Ump::Handlers::Android;
    std::vector<std::string> out;
    for (const Sdk::Android::BridgeCall& c : bridge().calls()) {
      std::string_view cls = c.className;
      // Java calls to other classes are left out, so the expected lists hold partner calls alone.
      if (cls != Android::AndroidInMobi::kSdkClass && cls != Android::AndroidInMobi::kPrivacyComplianceClass &&
          cls != Android::AndroidFyber::kAdManagerClass && cls != Sdk::Android::JavaClass::kJsonObject)
        continue;
      // Keeps what follows the last dot, so a.b.C becomes C. A name without a dot stays whole,
      // because npos + 1 wraps to 0.
      std::string text = std::string(cls.substr(cls.rfind('.') + 1)) + "." + c.method + "(";
      for (std::size_t i = 0; i < c.arguments.size(); ++i) text += (i ? ", " : "") + Describe(c.arguments[i]);
      out.push_back(text + ")");
    }
    // Added after all the Java calls, whatever the real order was. IronSource's place at the end
    // of a list therefore says nothing about when it was called.
    for (const std::string& call : Sdk::Ads::IronSource::Agent().calls()) out.push_back("IronSource." + call);
    return out;
  }
  // What Firebase's consent setting was told, in order.
  std::vector<std::string> FirebaseConsents() {
    std::vector<std::string> out;
    for (const std::string& call : Sdk::Firebase::StandIn::Current().calls())
      if (call.starts_with("FirebaseAnalytics.SetConsent")) out.push_back(call);
    return out;
  }
  // The screens tracked, in order.
  std::vector<std::string> TrackedScreens() {
    std::vector<std::string> out;
    // A game_screen event without a "screen" key makes at() throw, which fails the test instead of
    // passing over the event.
    for (const TrackingTest::Seen& e : TrackingTest::SentEvents())
      if (e.name == "game_screen") out.push_back(Engine::Json::Parse(e.json).value().at("screen").get<std::string>());
    return out;
  }
  std::string UsPrivacy() { return bridge().GetDefaultSharedPreferences().getString("IABUSPrivacy_String", "<none>"); }

  // A consent form the user can answer: required, available.
  void FormRequired() {
    // Changes the script alone. The SDK takes these values over at its next Update, so a test that
    // skips the status step has to send one itself.
    script().consentStatus = Sdk::Ump::ConsentStatus::Required;
    script().formAvailable = true;
  }

  std::shared_ptr<InterruptContext> interrupt = std::make_shared<InterruptContext>();
};

}  // namespace UmpTesting
