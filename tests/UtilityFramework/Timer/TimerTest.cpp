/*
 * Steps a Timer by hand and compares its stamped event log with the expected one. The fixture
 * subscribes to the three events before a test calls StartTimer, so the started event is caught as
 * well. Time moves only through Run, and the timer counts only when Run calls Update, which makes
 * each expected stamp a plain sum of frame lengths.
 */
#include "UtilityFramework/Timer/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"

using Engine::Time;

namespace {

// Steps 0.25 s frames, calling Update after each, and records the events as "time:event".
class TimerTest : public TestSupport::EngineTest {
 protected:
  TimerTest() {
    timer.OnTimerStarted += [this] { Record("started"); };
    timer.OnTimerUpdated += [this](float left) { Record(std::to_string(static_cast<int>(left))); };
    timer.OnTimerEnded += [this] { Record("ended"); };
  }
  void Run(int frames, float dt = 0.25f) {
    for (int i = 0; i < frames; ++i) {
      // The frame must advance before Update, so that an event carries the time of the frame that
      // caused it.
      runtime().Frame(dt);
      timer.Update();
    }
  }
  // Rounding to six decimals comes before the cut to four characters, so a small float error in
  // four 0.3 s frames still gives "1.20". Two decimals remain only below 10 s.
  void Record(const std::string& what) { events.push_back(std::to_string(Time::time()).substr(0, 4) + ":" + what); }

  Timer timer;
  std::vector<std::string> events;
};

TEST_F(TimerTest, CountsDownOneSecondAtATimeAndEndsOnce) {
  timer.StartTimer(3);
  EXPECT_TRUE(timer.IsActive());
  Run(16);
  EXPECT_EQ(events, (std::vector<std::string>{"0.00:started", "1.00:2", "2.00:1", "3.00:0", "3.00:ended"}));
  EXPECT_FALSE(timer.IsActive());
  EXPECT_EQ(timer.GetRemainTime(), 0);
  EXPECT_EQ(timer.GetElapsedTime(), 3.0f);
}

TEST_F(TimerTest, ALongFrameCostsOneSecond) {
  Time::SetMaximumDeltaTime(10.0f);
  timer.StartTimer(10);
  Run(4);
  Run(1, 5.0f);
  Run(4);
  EXPECT_EQ(events, (std::vector<std::string>{"0.00:started", "1.00:9", "6.00:8", "7.00:7"}));
}

TEST_F(TimerTest, TicksLandOnTheFirstFrameASecondAfterThePrevious) {
  timer.StartTimer(5);
  // The second tick counts from 1.2, not from 1.0: at 2.1 only 0.9 s have passed, so it waits for
  // 2.4.
  Run(9, 0.3f);  // 0.3 s frames: ticks at 1.2 and 2.4
  EXPECT_EQ(events, (std::vector<std::string>{"0.00:started", "1.20:4", "2.40:3"}));
}

TEST_F(TimerTest, ExtraTimeIsReportedAtOnceAndLengthensTheRun) {
  timer.StartTimer(2);
  Run(4);
  timer.AddExtraTime(30);
  EXPECT_EQ(events.back(), "1.00:31");
  Run(16);
  EXPECT_EQ(timer.GetRemainTime(), 27);
  EXPECT_EQ(timer.GetElapsedTime(), 5.0f);

  Timer idle;
  idle.AddExtraTime(5);  // also while stopped, without starting it
  EXPECT_FALSE(idle.IsActive());
  EXPECT_EQ(idle.GetRemainTime(), 5);
}

TEST_F(TimerTest, DeactivatingIsSilentAndStopsTheCount) {
  timer.StartTimer(3);
  Run(4);
  timer.DeactivateTimer();
  Run(12);
  EXPECT_EQ(events, (std::vector<std::string>{"0.00:started", "1.00:2"}));
  EXPECT_EQ(timer.GetRemainTime(), 2);
}

TEST_F(TimerTest, StandsStillAtTimeScaleZero) {
  timer.StartTimer(3);
  Time::SetTimeScale(0.0f);
  Run(20);
  EXPECT_EQ(events.size(), 1u);
  Time::SetTimeScale(1.0f);
  Run(4);
  EXPECT_EQ(events.back(), "1.00:2");
}

TEST_F(TimerTest, EdgesOfStartAndElapsedTime) {
  Run(2);
  EXPECT_EQ(timer.GetElapsedTime(), 0.0f);  // before any start
  // A length of zero still takes a full second, and the tick reports 0, not -1.
  timer.StartTimer(0);
  Run(4);
  EXPECT_EQ(events, (std::vector<std::string>{"0.50:started", "1.50:0", "1.50:ended"}));
  timer.StartTimer(2);
  timer.StartTimer(4);  // a restart
  EXPECT_EQ(timer.GetRemainTime(), 4);
}

}  // namespace
