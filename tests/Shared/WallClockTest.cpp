/*
 * Checks three helpers that measure real time: a timeout, an interval gate and a logger of elapsed
 * times. The tests move the engine's clock by hand, so the results do not depend on how fast they
 * run.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Shared/ExecutionConsumptionLogger.h"
#include "Shared/IntervalValidator.h"
#include "Shared/Utils/TimeOut.h"
#include "Support/EngineFixture.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class WallClockTest : public TestSupport::EngineTest {};

TEST_F(WallClockTest, TheUtilityTimeOutIsDelayedWhenTheClockGoesBack) {
  Shared::Utils::TimeOut timeout(5.0f);
  EXPECT_TRUE(timeout.IsTimeOut());  // not started
  timeout.StartTimeOut();
  EXPECT_FALSE(timeout.IsTimeOut());
  Engine::Clock::Advance(seconds(5));
  EXPECT_TRUE(timeout.IsTimeOut());
  timeout.StartTimeOut();
  // Back two seconds and forward six is a net gain of four, short of the five needed; one more
  // second reaches it.
  Engine::Clock::Advance(-seconds(2));
  Engine::Clock::Advance(seconds(6));
  EXPECT_FALSE(timeout.IsTimeOut());
  Engine::Clock::Advance(seconds(1));
  EXPECT_TRUE(timeout.IsTimeOut());
}

TEST_F(WallClockTest, IntervalValidatorOpensOnceTheIntervalHasPassedSinceTheMark) {
  IntervalValidator gate(3.0f);
  // Until the first Mark the gate is open, whatever interval is asked for.
  EXPECT_TRUE(gate.Validate());
  EXPECT_TRUE(gate.Validate(100.0f));
  gate.Mark();
  EXPECT_FALSE(gate.Validate());
  Step(1, 2.0f);  // the app's clock follows real time
  EXPECT_FALSE(gate.Validate());
  // The argument replaces the gate's own interval for this call: two seconds since the mark
  // satisfy 2 but not 3.
  EXPECT_TRUE(gate.Validate(2.0f));
  Engine::Clock::Advance(seconds(1));
  // Two seconds plus one make exactly three, and reaching the interval counts as passed.
  EXPECT_TRUE(gate.Validate());
}

TEST_F(WallClockTest, ExecutionConsumptionLoggerMarksGrowingTotals) {
  ExecutionConsumptionLogger steps("boot");
  Engine::Clock::Advance(milliseconds(10));
  steps.Mark("config");
  Engine::Clock::Advance(milliseconds(20));
  steps.Mark("ads");
  // Each total runs from the start, not from the previous mark: 10, then 10 + 20 = 30.
  ASSERT_EQ(steps.items().size(), 2u);
  EXPECT_EQ(steps.items()[0].interval, 10.0);
  EXPECT_EQ(steps.items()[1].interval, 30.0);
  EXPECT_TRUE(log().Contains("ExecutionConsumptionLogger->boot->config - 10ms"));
  EXPECT_TRUE(log().Contains("ExecutionConsumptionLogger->boot->ads - 30ms"));
  EXPECT_EQ(steps.ToString(), "ExecutionConsumptionLogger - boot\n[config - 10ms]\n[ads - 30ms]\n");
  steps.Log();
  // Log writes the whole summary as a single entry, the same text that ToString returns.
  EXPECT_EQ(log().Entries().back().text, steps.ToString());
}

}  // namespace
