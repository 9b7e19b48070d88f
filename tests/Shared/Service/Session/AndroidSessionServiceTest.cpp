/*
 * Tests how app sessions are tracked from the activity callbacks of the Java side. A callback
 * reported through the listener is handled in the next frame, where a pause sends an event and a
 * resume either continues the session or starts a new one, depending on the time since the pause.
 * The tests move the simulated clock between the two and then compare the sent events, the stored
 * session and the static session_id property. StartUp has to come first, as it registers the
 * listener and tracks the first session.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Engine/Prefs.h"
#include "SessionFixture.h"
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"

using namespace SessionTest;
using namespace std::chrono_literals;
using Shared::Service::Tracking::StaticEventPropertyRegistry;

namespace {

constexpr std::string_view kStart = "session_start_customs";
constexpr std::string_view kPause = "session_pause_customs";
constexpr std::string_view kResume = "session_resume_customs";

class AndroidSessionServiceTest : public SessionFixture {
 protected:
  // A callback of the Java side, handled in the next frame.
  template <class Call>
  void Report(Call call) {
    // The call alone only queues the callback; without the step after it no event would be sent.
    call(listener());
    Step();
  }
  void Pause(const std::string& activity = kPlayer) {
    Report([&](auto& l) { l.onActivityPaused(activity); });
  }
  void Resume(const std::string& activity = kPlayer) {
    Report([&](auto& l) { l.onActivityResumed(activity); });
  }
};

TEST_F(AndroidSessionServiceTest, TheStartUpTracksOneSessionOfTheMainActivity) {
  StartUp();
  auto starts = Sent(kStart);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["session_id"], kNowMs);
  // Milliseconds since 1970 do not fit into 32 bits, so the number's width is checked besides its
  // value.
  EXPECT_EQ(WidthOf(kStart, "session_id"), 'l');
  // The activity's full name is split at the last dot: the class name after it, the package before
  // it.
  EXPECT_EQ(starts[0]["class_name"], "PlayerActivityWithANRWatchDog");
  EXPECT_EQ(starts[0]["package_name"], "com.gulpora.player");
  EXPECT_EQ(sessions().SessionId(), kNowMs);

  auto stored = StoredSession();
  EXPECT_EQ(stored.SessionId, kNowMs);
  EXPECT_EQ(stored.SessionCount, 1);
  EXPECT_FALSE(stored.IsFromResume);
  EXPECT_EQ(Engine::Prefs::GetInt("session_count"), 1);

  auto property = StaticEventPropertyRegistry::GetProperty("session_id");
  ASSERT_TRUE(property);
  // The typed access gives null if the id was stored as another type, so this guards the type
  // before the value is read.
  ASSERT_NE(property->PropertyValue().TryGet<std::int64_t>(), nullptr);
  EXPECT_EQ(*property->PropertyValue().TryGet<std::int64_t>(), kNowMs);

  // Later calls hand back the same operation and start nothing.
  auto op = sessions().Initialize();
  EXPECT_EQ(sessions().Initialize(), op);
  EXPECT_EQ(Sent(kStart).size(), 1u);
  EXPECT_EQ(bridge().CallsTo(Sdk::Android::JavaClass::kMyApplication, "setAndroidApplicationLifeCycleListener").size(),
            1u);
}

TEST_F(AndroidSessionServiceTest, AReturnWithinTheTimeOutResumesAndOneAtItStartsANewSession) {
  StartUp();
  Pause();
  // A gap of 300 s still continues the session, under the same id; the 301 s further down start a
  // new one.
  Engine::Clock::Advance(300s);
  Resume();
  ASSERT_EQ(Sent(kPause).size(), 1u);
  ASSERT_EQ(Sent(kResume).size(), 1u);
  EXPECT_EQ(Sent(kPause)[0]["session_id"], kNowMs);
  EXPECT_EQ(Sent(kResume)[0]["session_id"], kNowMs);
  EXPECT_EQ(Sent(kStart).size(), 1u);

  Pause();
  Engine::Clock::Advance(301s);
  Resume("com.gulpora.player.Main");
  auto starts = Sent(kStart);
  ASSERT_EQ(starts.size(), 2u);
  // Still the one from before: a return that starts a new session sends no resume event.
  EXPECT_EQ(Sent(kResume).size(), 1u);
  // The new id is the time of the return, not that of the pause.
  EXPECT_EQ(starts[1]["session_id"], Engine::Clock::UnixMilliseconds());
  EXPECT_EQ(starts[1]["class_name"], "Main");
  EXPECT_EQ(sessions().SessionId(), Engine::Clock::UnixMilliseconds());
  auto stored = StoredSession();
  EXPECT_EQ(stored.SessionCount, 2);
  EXPECT_TRUE(stored.IsFromResume);
  // The static property must follow the new session, or later events would carry the old id.
  EXPECT_EQ(*StaticEventPropertyRegistry::GetProperty("session_id")->PropertyValue().TryGet<std::int64_t>(),
            sessions().SessionId());
}

TEST_F(AndroidSessionServiceTest, AResumeBeforeAnyPauseStartsASession) {
  StartUp();
  // With no pause time stored there is no gap to measure, so the resume counts as a new session,
  // the second after that of the start-up.
  Resume("com.gulpora.player.SecondActivity");
  EXPECT_EQ(Sent(kStart).size(), 2u);
  EXPECT_TRUE(Sent(kResume).empty());
  EXPECT_EQ(StoredSession().SessionCount, 2);
}

TEST_F(AndroidSessionServiceTest, AQuitTracksAPauseOfTheCurrentActivityWithoutMovingThePauseTime) {
  StartUp();
  Pause();
  Engine::Clock::Advance(100s);
  // Returns after 100 s, which continues the session, and makes "Main" the current activity that
  // the quit's pause event names.
  Resume("Main");
  Engine::Clock::Advance(150s);
  EXPECT_TRUE(runtime().RequestQuit());
  auto pauses = Sent(kPause);
  ASSERT_EQ(pauses.size(), 2u);
  // An activity name without a dot is the class name, with an empty package.
  EXPECT_EQ(pauses[1]["class_name"], "Main");
  EXPECT_EQ(pauses[1]["package_name"], "");
  // 251 s after the reported pause, 60 s after the quit's: the pause time still counts from the
  // reported one.
  Engine::Clock::Advance(60s);
  // The clock has moved 100 + 150 + 60 = 310 s since Pause(), more than the 300 s that still
  // resume. Counted from the quit it would be 60 s, and no second session would start.
  Resume();
  EXPECT_EQ(Sent(kStart).size(), 2u);
}

TEST_F(AndroidSessionServiceTest, CallbacksFromAnotherThreadAreHandledOnTheMainThreadInTheNextFrame) {
  StartUp();
  // Drops the start-up's events so that the checks by index see only those of the callbacks.
  TrackingTest::SentEvents().clear();
  FromUiThread([](auto& l) {
    l.onActivityPaused(kPlayer);
    // Sends no event of its own, which is why three callbacks lead to two events.
    l.onActivityPreStopped(kPlayer);
    l.onActivityResumed(kPlayer);
  });
  // Nothing is handled on the calling thread; the callbacks wait until the main thread runs its
  // next frame.
  EXPECT_TRUE(TrackingTest::SentEvents().empty());
  Step();
  // In the order they arrived.
  ASSERT_EQ(TrackingTest::SentEvents().size(), 2u);
  EXPECT_EQ(TrackingTest::SentEvents()[0].name, kPause);
  EXPECT_EQ(TrackingTest::SentEvents()[1].name, kResume);
}

TEST_F(AndroidSessionServiceTest, WithoutTheJavaSetterOneErrorIsLoggedAndTheStartUpSessionIsStillTracked) {
  // Has to be set before StartUp, which is when the setter is called.
  bridge().ThrowOn(Sdk::Android::JavaClass::kMyApplication, "setAndroidApplicationLifeCycleListener",
                   "java.lang.ClassNotFoundException: com.gulpora.player.MyApplication");
  StartUp();
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "setAndroidApplicationLifeCycleListener"), 1u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "ClassNotFoundException"), 1u);
  // No listener was registered, so pauses and resumes cannot arrive; only the start-up session,
  // which does not depend on it, is tracked.
  EXPECT_EQ(bridge().applicationLifeCycleListener(), nullptr);
  EXPECT_EQ(Sent(kStart).size(), 1u);
}

}  // namespace
