// Duration texts, the current date-time from the engine's clock, and Unix epoch conversions.
#pragma once

#include <cstdint>
#include <string>

#include "UtilityFramework/Utils/DateTime.h"

class TimeUtils {
 public:
  // "hh:mm:ss": whole hours modulo 24, then the minute and second components (days and fractions
  // of a second dropped). Throws std::invalid_argument for NaN and std::overflow_error beyond the
  // range of a duration.
  static std::string SecondsToTimeString(double seconds);
  static DateTime GetCurrentTime(bool utc = false);
  // The time elapsed since 1 January of year 1.
  static DateTime::Duration GetCurrentTimeSpan(bool utc = false);
  // 1970-01-01 UTC plus sec seconds, kind UTC; throws std::out_of_range outside years 1 to 9999.
  static DateTime FromEpochTime(std::int64_t sec);
  // Seconds since 1970-01-01, truncated towards zero; the kind is ignored.
  static std::int64_t ToEpochTime(const DateTime& time);
};
