#include "Shared/Utilities/DateTimeUtils.h"

namespace Shared::Utilities {

namespace {

using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The whole seconds from start to end, truncated toward zero, counted in whole seconds and ticks
// apart so that two far-apart instants cannot overflow a difference of ticks.
std::int64_t WholeSecondsBetween(DateTimeUtils::DateTime start, DateTimeUtils::DateTime end) {
  using Period = Engine::Clock::Duration::period;
  constexpr std::int64_t kTicksPerSecond = Period::den / Period::num;
  const std::int64_t startTicks = start.time_since_epoch().count();
  const std::int64_t endTicks = end.time_since_epoch().count();
  std::int64_t whole = endTicks / kTicksPerSecond - startTicks / kTicksPerSecond;
  std::int64_t fraction = endTicks % kTicksPerSecond - startTicks % kTicksPerSecond;  // within (-2 s, 2 s)
  if (fraction >= kTicksPerSecond) {
    ++whole;
    fraction -= kTicksPerSecond;
  } else if (fraction <= -kTicksPerSecond) {
    --whole;
    fraction += kTicksPerSecond;
  }
  if (whole > 0 && fraction < 0) return whole - 1;
  if (whole < 0 && fraction > 0) return whole + 1;
  return whole;
}

// Magnitude of a value that may be the most negative one.
std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

std::string TwoDigits(std::uint64_t v) { return (v > 9 ? "" : "0") + std::to_string(v); }

std::int64_t LocalOffsetSeconds() { return Engine::Clock::LocalOffset().count(); }

}  // namespace

std::string DateTimeUtils::Fix2Digits(std::int64_t v) { return (v < 0 ? "-" : "") + TwoDigits(Magnitude(v)); }

std::string DateTimeUtils::FormatHHMMSS(DateTime start, DateTime end) {
  std::int64_t s = WholeSecondsBetween(start, end);
  std::uint64_t total = Magnitude(s);
  return (s < 0 ? "-" : "") + TwoDigits(total / 3600) + ":" + TwoDigits(total % 3600 / 60) + ":" + TwoDigits(total % 60);
}

std::string DateTimeUtils::FormatMMSS(DateTime start, DateTime end) {
  std::int64_t s = WholeSecondsBetween(start, end);
  std::uint64_t total = Magnitude(s);
  return (s < 0 ? "-" : "") + TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

std::chrono::milliseconds DateTimeUtils::CalculateRemain(DateTime startTime, int lifeTimeInMinutes) {
  // In milliseconds, where the sum of any instant and any int of minutes fits.
  auto end = floor<milliseconds>(startTime).time_since_epoch() + milliseconds(std::int64_t{lifeTimeInMinutes} * 60'000);
  return end - floor<milliseconds>(Engine::Clock::LocalNow()).time_since_epoch();
}

std::string DateTimeUtils::FormatRemain(DateTime startTime, int lifeTimeInMinutes) {
  std::uint64_t total = Magnitude(CalculateRemain(startTime, lifeTimeInMinutes).count()) / 1000;
  return TwoDigits(total / 3600 % 24) + ":" + TwoDigits(total % 3600 / 60) + ":" + TwoDigits(total % 60);
}

std::string DateTimeUtils::ToUnixTime(DateTime date) {
  return std::to_string(floor<seconds>(date).time_since_epoch().count() - LocalOffsetSeconds());
}

std::string DateTimeUtils::ToUnixTimeMilliSeconds(DateTime date) { return std::to_string(ToUnixMilliSeconds(date)); }

std::int64_t DateTimeUtils::ToUnixMilliSeconds(DateTime date) {
  return floor<milliseconds>(date).time_since_epoch().count() - LocalOffsetSeconds() * 1000;
}

std::string DateTimeUtils::ToStringOf4Y2M2D(DateTime date) {
  std::chrono::year_month_day ymd{floor<std::chrono::days>(date)};
  return std::to_string(static_cast<int>(ymd.year())) + std::to_string(static_cast<unsigned>(ymd.month())) +
         std::to_string(static_cast<unsigned>(ymd.day()));
}

}  // namespace Shared::Utilities
