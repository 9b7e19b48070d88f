/*
 * Converts between calendar fields and a single tick count, leaving month lengths and leap years
 * to the chrono calendar. FromTimePoint and Add build their results through the tick constructor,
 * so its range check covers them too. Year, Month and Day work the date out again from the ticks
 * on each call.
 */
#include "UtilityFramework/Utils/DateTime.h"

#include <stdexcept>

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::TicksPerSecond;

// Days from 1 January of year 1 to the Unix epoch.
constexpr std::int64_t kEpochDays = DateTime::UnixEpochTicks / kTicksPerDay;

// The division drops the time of day, and the subtraction moves the origin from year 1 to 1970,
// where sys_days starts: tick 0 becomes day -719162, which is 1 January of year 1.
year_month_day Date(std::int64_t ticks) { return year_month_day(sys_days(days(ticks / kTicksPerDay - kEpochDays))); }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks > MaxTicks)
    throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day < 1 ? 0 : day))};
  // ok() knows leap years: 29 February passes for 2024 and fails for 2023.
  if (day < 1 || !date.ok())
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  if (millisecond < 0 || millisecond > 999)
    throw std::out_of_range("Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')");
  const std::int64_t dayNumber = sys_days(date).time_since_epoch().count() + kEpochDays;
  _ticks = dayNumber * kTicksPerDay + ((hour * 60LL + minute) * 60 + second) * TicksPerSecond + millisecond * 10'000LL;
}

DateTime DateTime::FromTimePoint(Engine::Clock::TimePoint time, DateTimeKind kind) {
  // Nanoseconds fit in 64 bits, so ticks since 1970 (floored) plus the epoch stay in range.
  const auto sinceEpoch = std::chrono::floor<Duration>(time.time_since_epoch()).count();
  // The kind only labels the result; no time zone shift is applied. Flooring rounds towards the
  // past before 1970 as well, so 50 nanoseconds before the epoch is tick -1, not 0.
  return DateTime(UnixEpochTicks + sinceEpoch, kind);
}

int DateTime::Year() const { return static_cast<int>(Date(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date(_ticks).day())); }

DateTime DateTime::Add(Duration d) const {
  const std::int64_t delta = d.count();
  // Compares the delta with the room left on that side instead of adding first, since the sum
  // could overflow 64 bits.
  if ((delta > 0 && delta > MaxTicks - _ticks) || (delta < 0 && delta < -_ticks))
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  return DateTime(_ticks + delta, _kind);
}
