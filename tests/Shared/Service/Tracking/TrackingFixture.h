// A container with the tracking service, the modifiers of the chain given to Install and a
// recording sender bound after them, installed by the project installer (so the facade gets the
// service); the app configuration lists the static properties "level" and "mode_game", the
// clock stands at a known instant and the stored preferences live in a fresh data folder.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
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
                    R"({"tracking_event_static_property_names": {"android": "level,mode_game"}})");
  }
  void TearDown() override {
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Service::Tracking::StaticEventPropertyRegistry::Clear();
  }

  // Binds the service at its rank, then the table's rows, then the recording sender.
  void Install(Shared::Core::IoC::BindingTable table) {
    using namespace Shared::Core::IoC;
    namespace T = Shared::Service::Tracking;
    table.Row<T::TrackingService, T::ITrackingService>(39, {ServiceAttribute(false)});
    table.Row<RecordingSender, T::Handler::ITrackingHandler, TrackingEventHandler>(1000, {ComponentAttribute()});
    installer.InstallBindings(container, table);
    container.FinishInstall();
  }

  TestSupport::TempDataDir data;
  TestSupport::TempResources resources;
  Shared::Core::IoC::Container container;
  Shared::Core::IoC::ProjectInstaller installer;
};

}  // namespace TrackingTest
