/*
 * Tests the modifier that copies registered static properties into an event when their names are
 * listed in the app configuration. Each check writes a configuration, builds a new container and
 * modifier over it, handles one event and compares its flat JSON. The last test covers the time
 * modifier, which replaces a timestamp that is already there.
 */
#include <gtest/gtest.h>

#include "../TrackingTestSupport.h"
#include "Shared/Repository/Config/ConfigRepository.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventStaticPropertyModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventTimeModifier.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Service::Tracking;
using Shared::Entity::Config::Config;
using Shared::Entity::Config::IConfig;

namespace {

class TrackingEventStaticPropertyModifierTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    StaticEventPropertyRegistry::Clear();
    // Names and values alternate: level is 3 and event_timestamp is "s". The registry is static,
    // so it is cleared both before and after each test.
    StaticEventPropertyRegistry::SetProperties(std::vector<TrackingValue>{"level", 3, "event_timestamp", "s"});
  }
  void TearDown() override { StaticEventPropertyRegistry::Clear(); }

  // The flat form of an event handled by a modifier over a configuration with that list text
  // (none: the key is absent).
  std::string Handled(const char* listText) {
    // A null pointer writes a configuration without the key, while "" writes the key with an empty
    // list; both have to leave the event unchanged. The file must be written before the repository
    // below reads it.
    resources.Write("Config/Config.json",
                    listText
                        ? std::string(R"({"tracking_event_static_property_names": {"android": ")") + listText + R"("}})"
                        : std::string("{}"));
    Shared::Core::IoC::Container container;
    container.BindInstance<Config, IConfig>(Shared::Repository::Config::ConfigRepository().Get(), "Config");
    EventModify::TrackingEventStaticPropertyModifier modifier;
    // The modifier takes its configuration from the container, so it is injected before it handles
    // an event.
    modifier.Inject(container);
    TrackingEvent::GameStartParams e;
    modifier.Handle(e);
    return TrackingTest::Json(e.ToConvertableEvent());
  }

  TestSupport::TempResources resources;
};

TEST_F(TrackingEventStaticPropertyModifierTest, TheListIsSplitAtEachCommaAsWritten) {
  struct Case {
    const char* listText;
    const char* json;
  };
  const Case cases[] = {
      {"level,mode_game", R"({"level":3})"},  // a name without a stored property is skipped
      {"mode_game, level", "{}"},             // " level" keeps its blank and is never found
      {",,level,", R"({"level":3})"},
      {"", "{}"},
      {nullptr, "{}"},
  };
  for (const Case& c : cases) {
    // The last row has a null text, which needs a readable label of its own.
    SCOPED_TRACE(c.listText ? c.listText : "(no key)");
    EXPECT_EQ(Handled(c.listText), c.json);
  }
}

TEST_F(TrackingEventStaticPropertyModifierTest, TheTimeModifierOverwritesAStaticTimestamp) {
  EXPECT_EQ(Handled("event_timestamp"), R"({"event_timestamp":"s"})");
  // A fixed clock at 1500 ms makes the expected timestamp exact.
  Engine::Clock::UseSimulated(Engine::Clock::TimePoint(std::chrono::milliseconds(1500)));
  TrackingEvent::GameStartParams e;
  e.AddParams("event_timestamp", "s");
  EventModify::TrackingEventTimeModifier time;
  time.Handle(e);
  // A single "l" means one parameter, now a 64-bit integer: the string was replaced in value and
  // type, and no second entry was added.
  EXPECT_EQ(TrackingTest::Widths(e.ExParams()), "l");
  EXPECT_EQ(*e.ExParams().Find("event_timestamp"), TrackingValue(std::int64_t{1500}));
}

}  // namespace
