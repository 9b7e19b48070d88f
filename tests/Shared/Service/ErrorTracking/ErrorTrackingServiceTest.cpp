#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/ErrorTracking/ErrorTrackingService.h"
#include "Shared/Service/Tracking/Handler/ITrackingHandler.h"
#include "Shared/Service/Tracking/TrackingEvent/GameErrorParams.h"
#include "Shared/Service/Tracking/TrackingService.h"
#include "Shared/Tracking/ErrorTracking/Validator.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::IoC;
using Shared::Service::ErrorTracking::ErrorTrackingService;
using Shared::Service::Tracking::ITrackingEvent;
using Shared::Service::Tracking::ITrackingService;
using Shared::Service::Tracking::TrackingEvent::GameErrorParams;

namespace {

struct Tracked {
  std::string severity;
  std::string message;
  double time;
};

// Keeps the "game_error" events it is given, with the real time at which they came.
struct RecordingTracking : ITrackingService {
  static constexpr std::string_view kFullName = "Test.RecordingTracking";
  void Track(const Shared::Service::Tracking::TrackingScreen&) override {}
  void Track(ITrackingEvent& e) override {
    // Events of another type are dropped, and an absent message is kept as an empty text.
    if (auto* error = dynamic_cast<GameErrorParams*>(&e))
      events.push_back(
          {error->Severity().Value(), error->Message().value_or(""), Engine::Time::realtimeSinceStartupAsDouble()});
  }
  void SetUserProperty(const std::string&, const Shared::Service::Tracking::TrackingValue&) override {}
  std::vector<Tracked> events;
};

class ErrorTrackingServiceTest : public TestSupport::EngineTest {
 protected:
  // Initialize comes before a test logs anything, since the service has to be listening by then.
  // The pointer leads into the recorder held by the container, so it is valid as long as the
  // fixture is.
  void SetUp() override {
    container.Add(MakeBinding<RecordingTracking, ITrackingService>("Tracking", false));
    container.Add(MakeBinding<ErrorTrackingService>("ErrorTracking", true));
    container.FinishInstall();
    EXPECT_TRUE(container.Resolve<ErrorTrackingService>()->Initialize()->IsSuccess());
    tracked = &container.Resolve<RecordingTracking>()->events;
  }

  Container container;
  std::vector<Tracked>* tracked = nullptr;
};

TEST_F(ErrorTrackingServiceTest, ATextLoggedEveryFrameIsTrackedAtMostOncePerHalfSecond) {
  // Passes fall on frames 0, 30, 60, 90 and 120, that is at 0, 0.5, 1, 1.5 and 2 s, hence five
  // events. The loop includes frame 120 for the sake of the fifth.
  for (int frame = 0; frame <= 120; ++frame) {  // 2 s at 60 frames a second
    Engine::Log::Error("boom");
    Step();
  }
  ASSERT_EQ(tracked->size(), 5u);
  for (std::size_t i = 0; i < tracked->size(); ++i) {
    EXPECT_EQ((*tracked)[i].severity, "error");
    EXPECT_EQ((*tracked)[i].message, "boom");
    if (i > 0) {
      EXPECT_GE((*tracked)[i].time - (*tracked)[i - 1].time, 0.5);
    }
  }
}

TEST_F(ErrorTrackingServiceTest, ErrorsAndExceptionsAreLimitedApartAndOtherLevelsIgnored) {
  // The same text in the same frame passes twice because the two severities are limited
  // separately; one shared limiter would drop the exception.
  Engine::Log::Error("same");
  Engine::Log::ExceptionText("same");
  Engine::Log::Warning("warned");
  Engine::Log::Assert("asserted");
  Engine::Log::Info("said");
  ASSERT_EQ(tracked->size(), 2u);
  EXPECT_EQ((*tracked)[0].severity, "error");
  EXPECT_EQ((*tracked)[1].severity, "exception");
  EXPECT_EQ((*tracked)[1].message, "same");
}

TEST_F(ErrorTrackingServiceTest, ATextLoggedOnAnotherThreadIsNotTracked) {
  std::thread worker([] { Engine::Log::Error("from a worker"); });
  // The join makes sure the text was logged, and the extra frame gives a delayed delivery its
  // chance to show. The log itself still keeps the line.
  worker.join();
  Step();
  EXPECT_TRUE(tracked->empty());
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "from a worker"), 1u);
}

TEST(ErrorTrackingValidatorTest, ATextPassesOncePerIntervalAndIsForgottenAfterTheCleanInterval) {
  Engine::Runtime runtime;
  Shared::Tracking::ErrorTracking::Validator validator;
  EXPECT_TRUE(validator.Validate("a"));
  runtime.Frame(0.25f);
  EXPECT_FALSE(validator.Validate("a"));
  EXPECT_TRUE(validator.Validate("b")) << "texts do not limit each other";
  // The refusal at 0.25 s did not move the stamp from 0; had it done so, this call would come only
  // 0.25 s after it and be refused too.
  runtime.Frame(0.25f);
  EXPECT_TRUE(validator.Validate("a")) << "0.5 s after it passed";
  runtime.Frame(0.25f);
  EXPECT_FALSE(validator.Validate("a")) << "a failed pass keeps the stamp";
  Engine::Time::SetTimeScale(0.0f);  // real time goes on under a paused game
  runtime.Frame(3.0f);
  EXPECT_TRUE(validator.Validate("c"));
  // Validating "c" at 3.75 s also cleans the cache: "a" last passed at 0.5 s and "b" at 0.25 s, so
  // both are over three seconds old and "c" alone remains.
  EXPECT_EQ(validator.cacheSize(), 1u) << "a and b were purged";
  EXPECT_TRUE(validator.Validate("a"));
}

// A sender that fails to send every event and says so in the log, as an SDK might.
struct ComplainingSender : Shared::Service::Tracking::Handler::ITrackingHandler,
                           Shared::Core::Handler::IHandler<ITrackingEvent&> {
  static constexpr std::string_view kFullName = "Test.ComplainingSender";
  // The name is stored before the error is logged, because that log line can lead back into Handle
  // before this call returns.
  void Handle(ITrackingEvent& e) override {
    sent.emplace_back(e.EventName());
    Engine::Log::Error("sender could not send");
  }
  std::vector<std::string> sent;
};

TEST(ErrorTrackingReentryTest, AnErrorLoggedWhileAnEventIsSentIsTrackedOnceAndTheLoopEnds) {
  Engine::Runtime runtime;
  Container container;
  IoCExtensions::SetInstance(&container);
  container.Add(MakeBinding<Shared::Service::Tracking::TrackingService, ITrackingService>("Tracking", true));
  container.Add(MakeBinding<ComplainingSender, Shared::Service::Tracking::Handler::ITrackingHandler,
                            Shared::Core::Handler::IHandler<ITrackingEvent&>>("Sender", false));
  container.Add(MakeBinding<ErrorTrackingService>("ErrorTracking", true));
  container.FinishInstall();
  container.Resolve<ErrorTrackingService>()->Initialize();
  // Tracked directly, so "first" does not pass the limiter and leaves no stamp there; the sender's
  // text is the first one it sees.
  container.Resolve<ITrackingService>()->Track(
      GameErrorParams("first", Shared::Service::Tracking::LogSeverity::Error()));
  // The first send logs; that error is tracked inside the first Track; its own send logs the same
  // text again, which the limiter stops.
  EXPECT_EQ(container.Resolve<ComplainingSender>()->sent, (std::vector<std::string>{"game_error", "game_error"}));
  // The static instance points at a local container, so it is reset before that container goes out
  // of scope.
  IoCExtensions::Reset();
}

}  // namespace
