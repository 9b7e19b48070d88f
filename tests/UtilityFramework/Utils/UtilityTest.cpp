/*
 * Checks Utility's value helpers, from time texts and version numbers to URLs, patterns, epoch
 * times and angles, mostly as fixed inputs with expected results. Pure conversions are plain
 * tests, while those that need the log, the app version or the engine clock use the
 * UtilityEngineTest fixture. The clock test switches to simulated time and returns to the system
 * clock at its end.
 */
#include "UtilityFramework/Utils/Utility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "Support/EngineFixture.h"

using Engine::Vector3;
using namespace std::chrono;

namespace {

TEST(UtilityTest, TimeTextsRoundUpToAFullSecond) {
  struct Case {
    float time;
    const char* ms;
    const char* hms;
  };
  // Seconds are rounded up first: 59.2 becomes 60 and -5.5 becomes -5. The short form drops whole
  // hours, so 3661 s shows 01:01, whereas the hours of the long form may grow past two digits.
  const Case cases[] = {
      {59.2f, "01:00", "00:01:00"},  {0.0f, "00:00", "00:00:00"},   {3661.0f, "01:01", "01:01:01"},
      {3725.0f, "02:05", "01:02:05"}, {0.001f, "00:01", "00:00:01"}, {360000.0f, "00:00", "100:00:00"},
      {-5.5f, "00:-05", "00:00:-05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(Utility::TimeFormatMS(c.time), c.ms);
    EXPECT_EQ(Utility::TimeFormatHMS(c.time), c.hms);
  }
  // Beyond the int range the seconds saturate rather than overflow.
  EXPECT_EQ(Utility::TimeFormatHMS(std::numeric_limits<float>::infinity()), "596523:14:07");
  // NaN counts as zero. The infinity above stops at 2147483647 s, which is 596523 h, 14 min and 7
  // s.
  EXPECT_EQ(Utility::TimeFormatMS(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

TEST(UtilityTest, VersionNumber) {
  struct Case {
    const char* version;
    int expected;
  };
  // Each part is added to ten times the total so far. For 2.0.15 that gives 2, 20, then 200 + 15 =
  // 215; in 1.10.0 the 10 carries over, giving 1, 20, 200.
  const Case cases[] = {{"1.2.3", 123}, {"2.0.15", 215}, {"1.10.0", 200}, {"7", 7}, {"1.0", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(Utility::GetVersionNumber(c.version), c.expected);
  }
  // Twelve nines would make 999999999999, beyond int, so the result stays at the maximum.
  EXPECT_EQ(Utility::GetVersionNumber("9.9.9.9.9.9.9.9.9.9.9.9"), std::numeric_limits<int>::max());
}

class UtilityEngineTest : public TestSupport::EngineTest {};

TEST_F(UtilityEngineTest, UnreadableVersionIsLoggedAndCountsAsZero) {
  // One unreadable part voids the whole number instead of yielding the digits before it. Empty
  // text is treated alike, and each call logs one error.
  EXPECT_EQ(Utility::GetVersionNumber("1.0.0-beta"), 0);
  EXPECT_EQ(Utility::GetVersionNumber(""), 0);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "is not numeric"), 2u);
}

TEST_F(UtilityEngineTest, TheAppVersionIsComputedOnce) {
  // Compares two calls rather than a fixed number, so it holds even if an earlier test already
  // triggered the computation.
  int first = Utility::GetVersionNumber();
  Engine::Application::SetVersion("9.9.9");
  EXPECT_EQ(Utility::GetVersionNumber(), first);
}

TEST(UtilityTest, UrlFilenameAndFormats) {
  // The query is cut off before the last slash is looked for; otherwise the result here would be
  // "2".
  EXPECT_EQ(Utility::GetUrlFilename("https://host/a/b/file.csv?x=1/2"), std::optional<std::string>("file.csv"));
  // A trailing slash gives an empty name, but a text with no slash before the query gives nullopt.
  EXPECT_EQ(Utility::GetUrlFilename("https://host/dir/"), std::optional<std::string>(""));
  EXPECT_EQ(Utility::GetUrlFilename("file.csv"), std::nullopt);
  EXPECT_EQ(Utility::GetUrlFilename("file?a/b"), std::nullopt);

  EXPECT_TRUE(Utility::CheckIsUrlFormat("http://example.com/a-b/c?x=1&y=2"));
  EXPECT_TRUE(Utility::CheckIsUrlFormat("my-host.example.org"));
  EXPECT_TRUE(Utility::CheckIsUrlFormat("see www.example.com today"));  // anywhere in the text
  EXPECT_FALSE(Utility::CheckIsUrlFormat("no address here"));
  EXPECT_FALSE(Utility::CheckIsUrlFormat(""));

  EXPECT_TRUE(Utility::CheckIsFormat("^[0-9]+$", "12345"));
  EXPECT_FALSE(Utility::CheckIsFormat("^[0-9]+$", "12a45"));
  EXPECT_FALSE(Utility::CheckIsFormat("\\s+", "  \t "));  // blank values never match
  // The pattern may match any part of the value; the anchors in the digit pattern above are what
  // force a full match.
  EXPECT_TRUE(Utility::CheckIsFormat("\\s+", " x "));
}

TEST_F(UtilityEngineTest, MalformedPatternIsLoggedAndFalse) {
  // The unclosed bracket must not surface as an exception to the caller.
  EXPECT_FALSE(Utility::CheckIsFormat("([a-", "abc"));
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Utility.CheckIsFormat"), 1u);
}

TEST(UtilityTest, EpochConversions) {
  EXPECT_EQ(Utility::ToEpochTime(Utility::FromEpochTime(1700000000)), 1700000000);
  EXPECT_EQ(Utility::ToEpochTime(Utility::FromEpochTime(-86400)), -86400);
  // Cut toward zero: -1.5 s becomes -1, where rounding down would give -2.
  EXPECT_EQ(Utility::ToEpochTime(Utility::TimePoint{} + milliseconds(-1500)), -1);  // truncated
  // Far beyond the clock's range: clamped, not overflowed.
  EXPECT_GT(Utility::ToEpochTime(Utility::FromEpochTime(std::numeric_limits<std::int64_t>::max())), 9'000'000'000);
  // A 64-bit count of nanoseconds ends near 9.22 billion seconds on either side of 1970, so the
  // limit of 9 billion leaves a margin.
  EXPECT_LT(Utility::ToEpochTime(Utility::FromEpochTime(std::numeric_limits<std::int64_t>::min())), -9'000'000'000);
}

TEST_F(UtilityEngineTest, CurrentTimesFollowTheEngineClock) {
  // 2024-03-01 10:30:00 UTC, two hours ahead locally.
  const Utility::TimePoint now = sys_days{2024y / March / 1} + hours(10) + minutes(30);
  // Local time is 12:30, so the UTC and local dates agree for this first group of checks.
  Engine::Clock::UseSimulated(now, hours(2));
  EXPECT_EQ(Utility::GetCurrentTime(), now);
  EXPECT_EQ(Utility::GetCurrentDate(), sys_days{2024y / March / 1});
  EXPECT_EQ(Utility::GetDay(), (sys_days{2024y / March / 1} - sys_days{1970y / January / 1}).count());
  // From 1 January of year 1.
  const double expected = 62135596800.0 + static_cast<double>(duration_cast<seconds>(now.time_since_epoch()).count());
  // The expected value is built from UTC, so the two-hour offset must not show up in it.
  EXPECT_DOUBLE_EQ(Utility::GetCurrentTimeSecond(), expected);
  EXPECT_DOUBLE_EQ(Utility::GetCurrentTimeMillisecond(), expected * 1000.0);

  // Late in the UTC day the local day is already the next one.
  Engine::Clock::Set(sys_days{2024y / March / 1} + hours(23));
  // Set keeps the offset: 23:00 UTC is 01:00 on 2 March locally, and GetDay counts local days
  // since 1970.
  EXPECT_EQ(Utility::GetDay(), (sys_days{2024y / March / 2} - sys_days{1970y / January / 1}).count());
  Engine::Clock::UseSystem();
}

TEST(UtilityTest, SignedAnglesAndCirclePoints) {
  EXPECT_NEAR(Utility::AngleInDeg({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-3f);
  // Swapping the two directions flips the sign.
  EXPECT_NEAR(Utility::AngleInDeg({1, 0, 0}, {0, 0, 1}), -90.0f, 1e-3f);
  EXPECT_NEAR(Utility::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-3f);
  // The axis decides which way is positive, so reversing it negates the same angle.
  EXPECT_NEAR(Utility::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90.0f, 1e-3f);
  // A zero vector has no direction; the answer is exactly 0 rather than NaN.
  EXPECT_EQ(Utility::SignedAngleBetween({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.0f);
  // The circle lies in the xy plane around (1, 2, 3) with radius 2. At 90 degrees, x is 1 + 2·cos
  // = 1 and y is 2 + 2·sin = 4, while z passes through unchanged and can be compared exactly.
  Vector3 p = Utility::PositionByAngle({1, 2, 3}, 2, 90);
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.y, 4.0f, 1e-5f);
  EXPECT_EQ(p.z, 3.0f);
}

}  // namespace
