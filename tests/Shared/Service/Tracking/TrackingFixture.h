// A container with the tracking service, the rows given to Install and a recording sender bound
// after them, installed by the project installer (so the facade gets the service). The app
// configuration lists the static properties "level", "mode_game" and "event_timestamp", the
// game-start counter is configured with the default 0, the clock stands at a known instant and
// the stored preferences live in a fresh data folder.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Prefs.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Service/Tracking/Handler/ITrackingHandler.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingService.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "TrackingTestSupport.h"

namespace TrackingTest {

using TrackingEventHandler = Shared::Core::Handler::IHandler<Shared::Service::Tracking::ITrackingEvent&>;

// One event as the sender saw it.
struct Seen {
  std::string name;
  std::string json;    // the flat form, or "" for an event without one
  std::string widths;  // of the flat form
};

inline std::vector<Seen>& SentEvents() {
  static std::vector<Seen> seen;
  return seen;
}

struct RecordingSender : Shared::Service::Tracking::Handler::ITrackingHandler, TrackingEventHandler {
  static constexpr std::string_view kFullName = "Test.RecordingSender";
  void Handle(Shared::Service::Tracking::ITrackingEvent& e) override {
    Seen seen{std::string(e.EventName()), "", ""};
    if (auto* c = dynamic_cast<Shared::Service::Tracking::IConvertableEvent*>(&e)) {
      seen.json = Json(c->ToConvertableEvent());
      seen.widths = Widths(c->ToConvertableEvent());
    }
    SentEvents().push_back(seen);
  }
};

class TrackingFixture : public TestSupport::EngineTest {
 protected:
  static constexpr std::int64_t kNowMs = 1767225600123;  // 2026-01-01T00:00:00.123Z

  void SetUp() override {
    SentEvents().clear();
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    Shared::Core::IoC::IoCExtensions::Reset();
    Engine::Clock::UseSimulated(Engine::Clock::TimePoint(std::chrono::milliseconds(kNowMs)));
    resources.Write("Config/Config.json",
                    R"({"tracking_event_static_property_names": {"android": "level,mode_game,event_timestamp"}})");
    resources.Write("Repository/RepositoryConfigurations.json",
                    R"({"Shared.Repository.Tracking.GameStartCountRepository": )"
                    R"({"name": "game_start_count", "default_value": "0"}})");
    resources.Write("Repository/RemoteConfigConfigurations.json", "{}");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }
  void TearDown() override {
    container.reset();
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // Binds the service at its rank, then the table's rows, then the recording sender.
  void Install(Shared::Core::IoC::BindingTable table) {
    using namespace Shared::Core::IoC;
    namespace T = Shared::Service::Tracking;
    table.Row<T::TrackingService, T::ITrackingService>(39, {ServiceAttribute(false)});
    table.Row<RecordingSender, T::Handler::ITrackingHandler, TrackingEventHandler>(1000, {ComponentAttribute()});
    installer = std::make_unique<Shared::Core::IoC::ProjectInstaller>();
    installer->InstallBindings(*container, table);
    container->FinishInstall();
  }
  // As after an app restart: a new container over the stored preferences as they were written.
  void Restart(Shared::Core::IoC::BindingTable table) {
    container = std::make_unique<Shared::Core::IoC::Container>();
    Shared::Core::IoC::IoCExtensions::Reset();
    Engine::Prefs::Reload();
    Install(std::move(table));
  }

  TestSupport::TempDataDir data;
  TestSupport::TempResources resources;
  std::unique_ptr<Shared::Core::IoC::Container> container = std::make_unique<Shared::Core::IoC::Container>();
  std::unique_ptr<Shared::Core::IoC::ProjectInstaller> installer;
};

}  // namespace TrackingTest
