// Formatting of spans and dates. Dates are local wall-clock instants, as Engine::Clock::LocalNow
// gives them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Clock.h"

namespace Shared::Utilities {

class DateTimeUtils {
 public:
  using DateTime = Engine::Clock::TimePoint;

  // Two digits at least: 5 gives "05", 12 "12"; a negative value carries one sign in front, -5
  // gives "-05".
  static std::string Fix2Digits(std::int64_t v);
  // The whole seconds from start to end as hours:minutes:seconds (hours may pass 23); a negative
  // span has one sign in front ("-00:00:05").
  static std::string FormatHHMMSS(DateTime start, DateTime end);
  // minutes:seconds (minutes may pass 59), signed as above.
  static std::string FormatMMSS(DateTime start, DateTime end);
  // (startTime + lifeTimeInMinutes) - now; negative once the life time is over.
  static std::chrono::milliseconds CalculateRemain(DateTime startTime, int lifeTimeInMinutes);
  // CalculateRemain as "hh:mm:ss": the hours within a day, no sign.
  static std::string FormatRemain(DateTime startTime, int lifeTimeInMinutes);
  // Unix time of a local date, in whole seconds and in milliseconds.
  static std::string ToUnixTime(DateTime date);
  static std::string ToUnixTimeMilliSeconds(DateTime date);
  static std::int64_t ToUnixMilliSeconds(DateTime date);
  // Year, month and day without leading zeros run together: 5 March 2024 gives "202435".
  static std::string ToStringOf4Y2M2D(DateTime date);
  // A local date as ISO 8601 with the current local offset, the fraction of a second in up to
  // seven digits without trailing zeros: "2024-03-05T14:30:00.25+01:00".
  static std::string ToIso8601Local(DateTime date);
  // The local date of an ISO 8601 text: one with "Z" or an offset is moved to the local offset,
  // one without is taken as local already. None for any other text. A date before 1900 or from
  // 2150 on (the "never" of year 1) reads as that bound, so that differences of dates stay in range.
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // The local date of a text in one of the culture-independent forms "yyyy-MM-dd",
  // "yyyy-MM-ddTHH:mm[:ss[.fff]]" (or with a space for the "T") and "M/d/yyyy [H:mm[:ss]]", each
  // with an optional "Z" or "+HH:mm"/"-HH:mm" that moves it to the local offset (without one it is
  // local already); blanks around it are ignored. None for any other text; the years are clamped as
  // ParseIso8601 clamps them.
  static std::optional<DateTime> ParseInvariantLocal(std::string_view text);
};

}  // namespace Shared::Utilities
