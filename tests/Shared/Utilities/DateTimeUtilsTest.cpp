/*
 * Checks the printing of time spans, remaining times, Unix times and the parsing of dates against
 * fixed expectations. The tests that depend on a local offset first install a simulated clock at
 * +02:00. Local values are then two hours ahead of UTC, and the conversions have to apply or undo
 * exactly that shift.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "Shared/Utilities/DateTimeUtils.h"
#include "Support/EngineFixture.h"

using Shared::Utilities::DateTimeUtils;
using namespace std::chrono;

namespace {

class DateTimeUtilsTest : public TestSupport::EngineTest {};

// Parts of a second are cut off toward zero and the sign is written once in front: -65500 ms
// counts as 65 seconds and prints as -01:05. The leading unit does not wrap, so 90000 seconds are
// 25 hours or 1500 minutes.
TEST_F(DateTimeUtilsTest, SpansPrintWithTwoDigitsAndOneSign) {
  const DateTimeUtils::DateTime t0 = Engine::Clock::LocalNow();
  struct Case {
    Engine::Clock::Duration span;
    std::string hhmmss;
    std::string mmss;
  };
  const Case cases[] = {
      {seconds(3725), "01:02:05", "62:05"}, {seconds(90000), "25:00:00", "1500:00"},
      {seconds(0), "00:00:00", "00:00"},    {milliseconds(5999), "00:00:05", "00:05"},
      {-seconds(5), "-00:00:05", "-00:05"}, {-milliseconds(65500), "-00:01:05", "-01:05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeUtils::FormatHHMMSS(t0, t0 + c.span), c.hhmmss);
    EXPECT_EQ(DateTimeUtils::FormatMMSS(t0, t0 + c.span), c.mmss);
  }
  EXPECT_EQ(DateTimeUtils::Fix2Digits(5), "05");
  EXPECT_EQ(DateTimeUtils::Fix2Digits(10), "10");
  EXPECT_EQ(DateTimeUtils::Fix2Digits(-5), "-05");
  // The smallest 64-bit number has no positive counterpart, so padding that negated its argument
  // first would overflow here.
  EXPECT_EQ(DateTimeUtils::Fix2Digits(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  // The extremes of the clock's range neither overflow nor lose the sign.
  const auto min = DateTimeUtils::DateTime::min();
  const auto max = DateTimeUtils::DateTime::max();
  // With 64-bit decimal ticks the distance is 2^64 - 1 ticks, and its minutes begin with 307. A
  // difference clamped to the signed range would be half of that and begin with 153, so the first
  // digit tells them apart.
  EXPECT_EQ(DateTimeUtils::FormatMMSS(min, max).front(), '3');
  EXPECT_EQ(DateTimeUtils::FormatMMSS(max, min).front(), '-');
}

TEST_F(DateTimeUtilsTest, TheRemainderKeepsTheHoursWithinADayAndNoSign) {
  const auto now = Engine::Clock::LocalNow();
  EXPECT_EQ(DateTimeUtils::CalculateRemain(now, 1500), minutes(1500));
  // 1500 minutes are 25 hours; the whole day is dropped and one hour remains.
  EXPECT_EQ(DateTimeUtils::FormatRemain(now, 1500), "01:00:00");
  // This moment passed 10 minutes and 5 seconds ago, yet the text has no minus. A caller who needs
  // to know whether time is up must look at the sign of CalculateRemain, as the next check does.
  EXPECT_EQ(DateTimeUtils::FormatRemain(now - minutes(10) - seconds(5), 0), "00:10:05");
  EXPECT_LT(DateTimeUtils::CalculateRemain(now - minutes(10), 5).count(), 0);
  // The largest int in minutes must be widened before it is converted to a finer unit, or the
  // product would overflow.
  EXPECT_EQ(DateTimeUtils::CalculateRemain(now, std::numeric_limits<int>::max()),
            minutes(std::numeric_limits<int>::max()));
}

TEST_F(DateTimeUtilsTest, UnixTimesAndTheCompactDateReadTheLocalDate) {
  // The clock stands at 10:00:00.250 UTC, which is 12:00:00.250 local. The expected seconds below
  // are worked out from the UTC date, so a conversion that forgot the offset would be 7200 too
  // high.
  Engine::Clock::UseSimulated(sys_days(year(2024) / 3 / 5) + hours(10) + milliseconds(250), hours(2));
  const auto local = Engine::Clock::LocalNow();
  const std::int64_t utcSeconds =
      duration_cast<seconds>((sys_days(year(2024) / 3 / 5) + hours(10)).time_since_epoch()).count();
  EXPECT_EQ(DateTimeUtils::ToUnixTime(local), std::to_string(utcSeconds));
  EXPECT_EQ(DateTimeUtils::ToUnixMilliSeconds(local), utcSeconds * 1000 + 250);
  EXPECT_EQ(DateTimeUtils::ToUnixTimeMilliSeconds(local), std::to_string(utcSeconds * 1000 + 250));
  // Month and day are written without padding, so 5 March 2024 is "2024", "3" and "5" in a row.
  EXPECT_EQ(DateTimeUtils::ToStringOf4Y2M2D(local), "202435");
  EXPECT_EQ(DateTimeUtils::ToStringOf4Y2M2D(sys_days(year(2024) / 12 / 25)), "20241225");
  // Before 1970 the seconds are floored, as the platform's Unix time.
  EXPECT_EQ(DateTimeUtils::ToUnixTime(DateTimeUtils::DateTime(hours(2) - milliseconds(1))), "-1");
}

// A text without an offset is taken as local time. One with an offset goes through UTC:
// 18:30-05:00 is 23:30 UTC, and at +02:00 that is 01:30 on the next day.
TEST_F(DateTimeUtilsTest, InvariantDatesReadInTheirDocumentedFormsAsLocalTime) {
  Engine::Clock::UseSimulated(sys_days(year(2025) / 10 / 1), hours(2));  // local offset +02:00
  const auto day = sys_days(year(2025) / 10 / 31);
  struct Case {
    const char* text;
    Engine::Clock::TimePoint local;
  };
  const Case cases[] = {
      {"2025-10-31", day},
      {"2025-10-31T18:30", day + hours(18) + minutes(30)},
      {"2025-10-31 18:30:15", day + hours(18) + minutes(30) + seconds(15)},
      {"2025-10-31T18:30:15.250", day + hours(18) + minutes(30) + seconds(15) + milliseconds(250)},
      {"10/31/2025", day},
      {"1/2/2025", sys_days(year(2025) / 1 / 2)},
      {"10/31/2025 8:05", day + hours(8) + minutes(5)},
      {"10/31/2025 18:05:09", day + hours(18) + minutes(5) + seconds(9)},
      {"2025-10-31T16:30:00Z", day + hours(18) + minutes(30)},  // UTC moves to +02:00
      {"2025-10-31T18:30-05:00", day + days(1) + hours(1) + minutes(30)},
      {"10/31/2025 23:00+00:00", day + days(1) + hours(1)},
      {" 2025-10-31 ", day},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTimeUtils::ParseInvariantLocal(c.text), c.local);
  }
  // Many of these are one step away from an accepted form: 29 February in a common year, hour 24,
  // an hour without minutes, a "T" after the slashed date, an offset of one digit. A failure is an
  // empty optional, not an exception.
  for (const char* bad : {"", "soon", "31/10/2025", "2025-10-32", "2025-02-29", "2025-10-31T24:00", "2025-10-31T18",
                          "2025-10-31T18:30:15.", "10/31/25", "10/31/2025T18:30", "2025-10-31 18:30 UTC",
                          "2025-10-31T18:30+2", "2025/10/31", "10-31-2025"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DateTimeUtils::ParseInvariantLocal(bad).has_value());
  }
}

}  // namespace
