#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "Shared/Utilities/DateTimeUtils.h"
#include "Support/EngineFixture.h"

using Shared::Utilities::DateTimeUtils;
using namespace std::chrono;

namespace {

class DateTimeUtilsTest : public TestSupport::EngineTest {};

TEST_F(DateTimeUtilsTest, SpansPrintWithTwoDigitsAndOneSign) {
  const DateTimeUtils::DateTime t0 = Engine::Clock::LocalNow();
  struct Case {
    Engine::Clock::Duration span;
    std::string hhmmss;
    std::string mmss;
  };
  const Case cases[] = {
      {seconds(3725), "01:02:05", "62:05"},
      {seconds(90000), "25:00:00", "1500:00"},
      {seconds(0), "00:00:00", "00:00"},
      {milliseconds(5999), "00:00:05", "00:05"},
      {-seconds(5), "-00:00:05", "-00:05"},
      {-milliseconds(65500), "-00:01:05", "-01:05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeUtils::FormatHHMMSS(t0, t0 + c.span), c.hhmmss);
    EXPECT_EQ(DateTimeUtils::FormatMMSS(t0, t0 + c.span), c.mmss);
  }
  EXPECT_EQ(DateTimeUtils::Fix2Digits(5), "05");
  EXPECT_EQ(DateTimeUtils::Fix2Digits(10), "10");
  EXPECT_EQ(DateTimeUtils::Fix2Digits(-5), "-05");
  EXPECT_EQ(DateTimeUtils::Fix2Digits(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  // The extremes of the clock's range neither overflow nor lose the sign.
  const auto min = DateTimeUtils::DateTime::min();
  const auto max = DateTimeUtils::DateTime::max();
  EXPECT_EQ(DateTimeUtils::FormatMMSS(min, max).front(), '3');
  EXPECT_EQ(DateTimeUtils::FormatMMSS(max, min).front(), '-');
}

TEST_F(DateTimeUtilsTest, TheRemainderKeepsTheHoursWithinADayAndNoSign) {
  const auto now = Engine::Clock::LocalNow();
  EXPECT_EQ(DateTimeUtils::CalculateRemain(now, 1500), minutes(1500));
  EXPECT_EQ(DateTimeUtils::FormatRemain(now, 1500), "01:00:00");
  EXPECT_EQ(DateTimeUtils::FormatRemain(now - minutes(10) - seconds(5), 0), "00:10:05");
  EXPECT_LT(DateTimeUtils::CalculateRemain(now - minutes(10), 5).count(), 0);
  EXPECT_EQ(DateTimeUtils::CalculateRemain(now, std::numeric_limits<int>::max()), minutes(std::numeric_limits<int>::max()));
}

TEST_F(DateTimeUtilsTest, UnixTimesAndTheCompactDateReadTheLocalDate) {
  Engine::Clock::UseSimulated(sys_days(year(2024) / 3 / 5) + hours(10) + milliseconds(250), hours(2));
  const auto local = Engine::Clock::LocalNow();
  const std::int64_t utcSeconds = duration_cast<seconds>((sys_days(year(2024) / 3 / 5) + hours(10)).time_since_epoch()).count();
  EXPECT_EQ(DateTimeUtils::ToUnixTime(local), std::to_string(utcSeconds));
  EXPECT_EQ(DateTimeUtils::ToUnixMilliSeconds(local), utcSeconds * 1000 + 250);
  EXPECT_EQ(DateTimeUtils::ToUnixTimeMilliSeconds(local), std::to_string(utcSeconds * 1000 + 250));
  EXPECT_EQ(DateTimeUtils::ToStringOf4Y2M2D(local), "202435");
  EXPECT_EQ(DateTimeUtils::ToStringOf4Y2M2D(sys_days(year(2024) / 12 / 25)), "20241225");
  // Before 1970 the seconds are floored, as the platform's Unix time.
  EXPECT_EQ(DateTimeUtils::ToUnixTime(DateTimeUtils::DateTime(hours(2) - milliseconds(1))), "-1");
}

}  // namespace
