/*
 * Turns seconds into clock texts and converts between the engine's clock, Unix seconds and
 * DateTime. The arithmetic runs on 64-bit ticks, so range checks come before the steps that could
 * overflow. No state is kept between calls.
 */
#include "UtilityFramework/Utils/TimeUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace {

std::string TwoDigits(long long value) {
  return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

}  // namespace

std::string TimeUtils::SecondsToTimeString(double seconds) {
  // Tested first, because NaN would also fail the range check below and be reported as an
  // overflow.
  if (std::isnan(seconds)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
  const double ticks = seconds * static_cast<double>(DateTime::TicksPerSecond);
  // 2^63 itself is not representable as a 64-bit integer.
  if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0))
    throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
  const auto t = static_cast<std::int64_t>(ticks);
  // Each component is cut from the whole tick count: 90061 seconds is 25 h 1 min 1 s and gives
  // "01:01:01". Each also keeps the sign, so -61 gives "00:-01:-01".
  const long long hours = t / (3600 * DateTime::TicksPerSecond) % 24;
  const long long minutes = t / (60 * DateTime::TicksPerSecond) % 60;
  const long long secs = t / DateTime::TicksPerSecond % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

DateTime TimeUtils::GetCurrentTime(bool utc) {
  return utc ? DateTime::FromTimePoint(Engine::Clock::UtcNow(), DateTimeKind::Utc)
             : DateTime::FromTimePoint(Engine::Clock::LocalNow(), DateTimeKind::Local);
}

DateTime::Duration TimeUtils::GetCurrentTimeSpan(bool utc) { return GetCurrentTime(utc) - DateTime::MinValue(); }

DateTime TimeUtils::FromEpochTime(std::int64_t sec) {
  constexpr std::int64_t kMaxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
  constexpr std::int64_t kMinSeconds = -DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
  // Checked before the multiplication below, so that neither the product nor the sum can leave the
  // range.
  if (sec > kMaxSeconds || sec < kMinSeconds)
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
  return DateTime(DateTime::UnixEpochTicks + sec * DateTime::TicksPerSecond, DateTimeKind::Utc);
}

std::int64_t TimeUtils::ToEpochTime(const DateTime& time) {
  return (time.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}
