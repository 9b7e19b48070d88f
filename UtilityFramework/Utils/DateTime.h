// A calendar date-time with its kind, counted as the managed platform counts it: 100-nanosecond
// ticks since 1 January of year 1, midnight, up to the end of year 9999. The engine's clock
// instants count nanoseconds and span only the years 1677 to 2262, hence this type.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include "Platform/Engine/Clock.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  // A signed count of 100-nanosecond ticks.
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 31 December 9999, 23:59:59.9999999
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Throws std::out_of_range outside years 1 to 9999.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a field outside its range (a day the month does not have).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  // The instant on the engine's clock, read as ticks; throws std::out_of_range beyond year 9999.
  static DateTime FromTimePoint(Engine::Clock::TimePoint time, DateTimeKind kind);

  std::int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / (3600 * TicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(_ticks / (60 * TicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(_ticks / (TicksPerSecond / 1000) % 1000); }

  // Throws std::out_of_range when the result leaves the years 1 to 9999.
  DateTime Add(Duration d) const;
  friend Duration operator-(const DateTime& a, const DateTime& b) { return Duration(a._ticks - b._ticks); }
  // Equal instants are equal whatever their kinds, as the platform compares them.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};
