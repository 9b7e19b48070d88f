/*
 * Covers the formatting of durations, conversion between epoch seconds and DateTime, the engine
 * clock, changes to the time of day, and the folders under the data folder. Much of it pins the
 * edges: first and last representable second, negative values, and fields just out of range.
 * DateTime equality compares the time and ignores the kind, which is why the kind is checked
 * separately.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/Extensions/DateTimeExtension.h"
#include "UtilityFramework/Utils/DateTime.h"
#include "UtilityFramework/Utils/PathUtils.h"
#include "UtilityFramework/Utils/TimeUtils.h"

namespace {

using namespace std::chrono;

class TimeUtilsTest : public TestSupport::EngineTest {};

// 3725 s is 1 h, 2 min and 5 s. Whole days are dropped, so 90000 s, or 25 h, shows as one hour.
// Fractions are cut, not rounded, and a negative duration carries its sign in each part.
TEST_F(TimeUtilsTest, SecondsToTimeString) {
  struct Case {
    double seconds;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {3725, "01:02:05"}, {90000, "01:00:00"}, {59.99, "00:00:59"}, {0, "00:00:00"}, {-3725, "-01:-02:-05"}})
    EXPECT_EQ(TimeUtils::SecondsToTimeString(c.seconds), c.expected) << c.seconds;
  // Not a number and too large are told apart by exception type.
  EXPECT_THROW(TimeUtils::SecondsToTimeString(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeUtils::SecondsToTimeString(1e300), std::overflow_error);
}

TEST_F(TimeUtilsTest, EpochConversionsRoundTripOverTheWholeCalendar) {
  const DateTime beforeEpoch = TimeUtils::FromEpochTime(-1);
  EXPECT_EQ(beforeEpoch.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(beforeEpoch, DateTime(1969, 12, 31, 23, 59, 59));

  constexpr std::int64_t kLast = 253402300799;   // 9999-12-31 23:59:59
  constexpr std::int64_t kFirst = -62135596800;  // 0001-01-01 00:00:00
  for (std::int64_t n : std::vector<std::int64_t>{0, -1, 1, 1767225600, kLast, kFirst})
    EXPECT_EQ(TimeUtils::ToEpochTime(TimeUtils::FromEpochTime(n)), n) << n;
  EXPECT_EQ(TimeUtils::FromEpochTime(kLast).Year(), 9999);
  EXPECT_EQ(TimeUtils::FromEpochTime(kFirst).Year(), 1);
  // One second past either end must be refused, and so must the extremes of the integer type,
  // which would overflow if they were scaled to ticks before the range check.
  for (std::int64_t n : std::vector<std::int64_t>{kLast + 1, kFirst - 1, std::numeric_limits<std::int64_t>::max(),
                                                  std::numeric_limits<std::int64_t>::min()})
    EXPECT_THROW(TimeUtils::FromEpochTime(n), std::out_of_range) << n;

  // Truncated towards zero, and a local time counts as UTC.
  EXPECT_EQ(TimeUtils::ToEpochTime(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);
  // The 1.999 s are cut to 1, and the Local kind causes no shift by the zone offset.
  EXPECT_EQ(TimeUtils::ToEpochTime(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Local)), 1);
}

TEST_F(TimeUtilsTest, CurrentTimeComesFromTheEngineClockWithItsKind) {
  // 23:05:09 UTC with an offset of two hours is 01:05:09 on the following day, so the local result
  // must carry into the date as well as the hour.
  Engine::Clock::UseSimulated(sys_days{2025y / July / 4} + 23h + 5min + 9s, hours(2));
  const DateTime utc = TimeUtils::GetCurrentTime(true);
  const DateTime local = TimeUtils::GetCurrentTime();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(utc, DateTime(2025, 7, 4, 23, 5, 9));
  EXPECT_EQ(local, DateTime(2025, 7, 5, 1, 5, 9));
  EXPECT_EQ(TimeUtils::GetCurrentTimeSpan(true).count(), utc.Ticks());
}

TEST_F(TimeUtilsTest, ChangeTimeKeepsDateAndKindAndRefusesValuesOutOfRange) {
  const DateTime leapDay(2024, 2, 29, 10, 30, 0, 0, DateTimeKind::Local);
  const DateTime changed = DateTimeExtension::ChangeTime(leapDay, 23, 59, 58, 7);
  EXPECT_EQ(changed, DateTime(2024, 2, 29, 23, 59, 58, 7));
  EXPECT_EQ(changed.Kind(), DateTimeKind::Local);
  EXPECT_EQ(changed.Millisecond(), 7);

  struct Bad {
    int h, m, s, ms;
  };
  // Each row breaks a single field, mostly by the smallest step past its limit, so every field's
  // check is tested alone.
  for (const Bad& b : std::vector<Bad>{{24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}})
    EXPECT_THROW(DateTimeExtension::ChangeTime(leapDay, b.h, b.m, b.s, b.ms), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  // Adding a day to the last date would reach year 10000, so arithmetic is held to the same range
  // as construction.
  EXPECT_THROW(DateTime(9999, 12, 31).Add(DateTime::Duration(hours(24))), std::out_of_range);
}

TEST_F(TimeUtilsTest, FoldersUnderTheDataFolderAreCreatedOnRequest) {
  TestSupport::TempDataDir dir;
  const std::filesystem::path& data = dir.path();
  EXPECT_EQ(PathUtils::GetDataPath(), data.string());
  // Passing false only returns the path, and the next line confirms that nothing was created. The
  // two calls without an argument create their folders.
  EXPECT_EQ(PathUtils::GetSaveFolderPath(false), (data / "Save").string());
  EXPECT_FALSE(std::filesystem::exists(data / "Save"));
  EXPECT_EQ(PathUtils::GetDownloadFolderPath(), (data / "Download").string());
  EXPECT_EQ(PathUtils::GetScreenShotFolderPath(), (data / "Screenshot").string());
  EXPECT_TRUE(std::filesystem::is_directory(data / "Download"));
  EXPECT_TRUE(std::filesystem::is_directory(data / "Screenshot"));
}

}  // namespace
