/*
 * Turns local clock instants into span, Unix-time and ISO 8601 text, and reads date text back into
 * local instants. Local time here is UTC plus Engine::Clock::LocalOffset, so the Unix conversions
 * subtract that offset and the parsers, through LocalDate, add it. The span formatters take whole
 * seconds or milliseconds, split off the sign with Magnitude and pad with TwoDigits. Both parsers
 * check form, ranges and calendar before LocalDate clamps and converts, and answer nullopt
 * otherwise. Nothing is stored between calls; offset and current time are read anew.
 */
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
  // Exact only while the clock's tick divides a second evenly; with nanosecond ticks this is
  // 1'000'000'000.
  constexpr std::int64_t kTicksPerSecond = Period::den / Period::num;
  const std::int64_t startTicks = start.time_since_epoch().count();
  const std::int64_t endTicks = end.time_since_epoch().count();
  std::int64_t whole = endTicks / kTicksPerSecond - startTicks / kTicksPerSecond;
  std::int64_t fraction = endTicks % kTicksPerSecond - startTicks % kTicksPerSecond;  // within (-2 s, 2 s)
  // A carry of a full second arises when the instants lie on either side of the epoch: from -0.7 s
  // to 0.6 s, whole is 0 and fraction 1.3 s, which becomes 1 and 0.3 s.
  if (fraction >= kTicksPerSecond) {
    ++whole;
    fraction -= kTicksPerSecond;
  } else if (fraction <= -kTicksPerSecond) {
    --whole;
    fraction += kTicksPerSecond;
  }
  // Whole and fraction may still disagree in sign, and truncation toward zero then gives one
  // second back: from 1.8 s to 3.2 s, whole is 2 and fraction -0.6 s, so the 1.4 s span answers 1.
  if (whole > 0 && fraction < 0) return whole - 1;
  if (whole < 0 && fraction > 0) return whole + 1;
  return whole;
}

// Magnitude of a value that may be the most negative one.
std::uint64_t Magnitude(std::int64_t v) {
  // Negating after the cast wraps modulo 2^64, so the most negative value yields 2^63, where a
  // signed negation would overflow.
  return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Takes only unsigned values, so callers put any sign in front themselves; longer numbers are not
// cut, 125 stays "125".
std::string TwoDigits(std::uint64_t v) { return (v > 9 ? "" : "0") + std::to_string(v); }

// Takes no date: a conversion and its reverse cancel out as long as the offset stays the same
// between the two calls.
std::int64_t LocalOffsetSeconds() { return Engine::Clock::LocalOffset().count(); }

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

// A left-to-right reader of date text.
struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  // At the end it answers '\0' without moving, which the sign test in ParseInvariantLocal would
  // reject.
  char Next() { return AtEnd() ? '\0' : text[pos++]; }
  bool Take(char ch) {
    if (AtEnd() || text[pos] != ch) return false;
    ++pos;
    return true;
  }
  // From `least` to `most` decimal digits.
  bool Number(std::size_t least, std::size_t most, int& value) {
    // Digits already read stay consumed on failure, so a caller must give up the parse rather than
    // try another form from here. With at most four digits asked for, value cannot overflow.
    std::size_t n = 0;
    value = 0;
    while (n < most && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
      value = value * 10 + (text[pos++] - '0');
      ++n;
    }
    return n >= least;
  }
  // The digits after a decimal point, down to nanoseconds; at least one.
  bool Fraction(std::chrono::nanoseconds& fraction) {
    // Adds to the caller's value, which must start at zero. The first digit weighs 0.1 s: "25"
    // adds 200'000'000 and 50'000'000 ns. After nine digits scale is 0 and further digits are
    // consumed but ignored.
    std::int64_t scale = 100'000'000;
    std::size_t digits = 0;
    for (; !AtEnd() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
      if (scale > 0) {
        fraction += std::chrono::nanoseconds{(text[pos] - '0') * scale};
        scale /= 10;
      }
    return digits > 0;
  }
};

// The local instant of a calendar date and time of day written at `offset` from UTC. Computed in
// whole seconds first, where any year fits; then clamped so that the clock can hold the date and
// the difference of any two such dates.
DateTimeUtils::DateTime LocalDate(std::chrono::year_month_day ymd, std::chrono::seconds timeOfDay,
                                  std::chrono::nanoseconds fraction, std::chrono::seconds offset) {
  using namespace std::chrono;
  constexpr sys_seconds kEarliest = sys_days{year{1900} / January / 1};
  constexpr sys_seconds kLatest = sys_days{year{2150} / January / 1};
  // Needs a valid ymd. The written offset is removed first and the local one added on return:
  // 14:30 at +02:00 is 12:30 UTC, or 13:30 where local time is +01:00.
  const sys_seconds utc = sys_days{ymd} + timeOfDay - offset;
  // The bounds are compared in UTC before the conversion to clock ticks, since a far-off year
  // could overflow the finer unit. A clamped date loses its fraction.
  if (utc < kEarliest) return time_point_cast<Engine::Clock::Duration>(kEarliest) + Engine::Clock::LocalOffset();
  if (utc >= kLatest) return time_point_cast<Engine::Clock::Duration>(kLatest) + Engine::Clock::LocalOffset();
  return time_point_cast<Engine::Clock::Duration>(utc) + duration_cast<Engine::Clock::Duration>(fraction) +
         Engine::Clock::LocalOffset();
}

}  // namespace

// The sign is taken off before padding, otherwise the zero would land in front of it.
std::string DateTimeUtils::Fix2Digits(std::int64_t v) { return (v < 0 ? "-" : "") + TwoDigits(Magnitude(v)); }

std::string DateTimeUtils::FormatHHMMSS(DateTime start, DateTime end) {
  std::int64_t s = WholeSecondsBetween(start, end);
  // The sign comes from the truncated seconds, so a span of -0.5 s prints "00:00:00" without one.
  // 90061 seconds give "25:01:01".
  std::uint64_t total = Magnitude(s);
  return (s < 0 ? "-" : "") + TwoDigits(total / 3600) + ":" + TwoDigits(total % 3600 / 60) + ":" +
         TwoDigits(total % 60);
}

std::string DateTimeUtils::FormatMMSS(DateTime start, DateTime end) {
  std::int64_t s = WholeSecondsBetween(start, end);
  // Minutes take up the hours as well: 3725 seconds give "62:05".
  std::uint64_t total = Magnitude(s);
  return (s < 0 ? "-" : "") + TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

std::chrono::milliseconds DateTimeUtils::CalculateRemain(DateTime startTime, int lifeTimeInMinutes) {
  // In milliseconds, where the sum of any instant and any int of minutes fits.
  auto end = floor<milliseconds>(startTime).time_since_epoch() + milliseconds(std::int64_t{lifeTimeInMinutes} * 60'000);
  // startTime must be local like LocalNow, or the result is off by the offset. The clock is read
  // at each call, so two calls in a row may differ.
  return end - floor<milliseconds>(Engine::Clock::LocalNow()).time_since_epoch();
}

std::string DateTimeUtils::FormatRemain(DateTime startTime, int lifeTimeInMinutes) {
  // Milliseconds are cut off, whole days are dropped by the % 24 and the sign is lost: 25 hours
  // left gives "01:00:00", and five seconds overdue reads like five seconds left.
  std::uint64_t total = Magnitude(CalculateRemain(startTime, lifeTimeInMinutes).count()) / 1000;
  return TwoDigits(total / 3600 % 24) + ":" + TwoDigits(total % 3600 / 60) + ":" + TwoDigits(total % 60);
}

std::string DateTimeUtils::ToUnixTime(DateTime date) {
  // floor rounds toward the earlier second even before 1970, where a plain cast would round toward
  // zero. At +01:00, local 01:00:00.9 on 1 January 1970 gives 3600 - 3600 = 0.
  return std::to_string(floor<seconds>(date).time_since_epoch().count() - LocalOffsetSeconds());
}

std::string DateTimeUtils::ToUnixTimeMilliSeconds(DateTime date) { return std::to_string(ToUnixMilliSeconds(date)); }

std::int64_t DateTimeUtils::ToUnixMilliSeconds(DateTime date) {
  return floor<milliseconds>(date).time_since_epoch().count() - LocalOffsetSeconds() * 1000;
}

std::string DateTimeUtils::ToStringOf4Y2M2D(DateTime date) {
  // floor picks the day that contains the instant, also for dates before 1970.
  std::chrono::year_month_day ymd{floor<std::chrono::days>(date)};
  return std::to_string(static_cast<int>(ymd.year())) + std::to_string(static_cast<unsigned>(ymd.month())) +
         std::to_string(static_cast<unsigned>(ymd.day()));
}

namespace {

// The digits text[pos, pos + n) as a number; none when any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t n) {
  // A successful answer also proves that text reaches pos + n, which ParseIso8601 relies on when
  // it indexes separators directly.
  if (pos + n > text.size()) return std::nullopt;
  int v = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

}  // namespace

std::string DateTimeUtils::ToIso8601Local(DateTime date) {
  using namespace std::chrono;
  // Whole ticks of 100 ns, the finest the text keeps; every clock instant lies in years 1677 to 2262.
  const auto ticks = floor<duration<std::int64_t, std::ratio<1, 10'000'000>>>(date);
  // Flooring keeps the time of day within 0 to 24 hours for instants before 1970 too.
  const auto day = floor<days>(ticks);
  const year_month_day ymd{day};
  const hh_mm_ss<decltype(ticks - day)> time{ticks - day};
  std::string text = std::to_string(static_cast<int>(ymd.year()));
  // The year has four digits in the clock's range, so the subtraction cannot wrap below zero.
  text.insert(0, 4 - text.size(), '0');
  text += "-" + TwoDigits(static_cast<unsigned>(ymd.month())) + "-" + TwoDigits(static_cast<unsigned>(ymd.day())) +
          "T" + TwoDigits(static_cast<std::uint64_t>(time.hours().count())) + ":" +
          TwoDigits(static_cast<std::uint64_t>(time.minutes().count())) + ":" +
          TwoDigits(static_cast<std::uint64_t>(time.seconds().count()));
  if (auto fraction = time.subseconds().count(); fraction > 0) {
    // The count is in 100 ns ticks, so leading zeros matter: 500 ticks become "0000500" and then
    // "00005". A fraction above zero guarantees a digit to stop the trimming.
    std::string digits = std::to_string(fraction);
    digits.insert(0, 7 - digits.size(), '0');
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  // Whole minutes, with the sign taken off before the split: -19800 seconds are -330 minutes and
  // print "-05:30".
  const std::int64_t offset = LocalOffsetSeconds() / 60;
  text += (offset < 0 ? "-" : "+") + TwoDigits(Magnitude(offset) / 60) + ":" + TwoDigits(Magnitude(offset) % 60);
  return text;
}

std::optional<DateTimeUtils::DateTime> DateTimeUtils::ParseIso8601(std::string_view text) {
  using namespace std::chrono;
  auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  // The digit checks come first: once the seconds at 17 and 18 are found, indexes up to 16 are in
  // range. A leap second of 60 is rejected.
  if (!y || !mo || !d || !h || !mi || !s || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
      text[13] != ':' || text[16] != ':' || *h > 23 || *mi > 59 || *s > 59)
    return std::nullopt;
  const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // Rejects days the calendar lacks, such as 30 February, before LocalDate does arithmetic on
  // them.
  if (!ymd.ok()) return std::nullopt;
  std::size_t pos = 19;
  nanoseconds fraction{0};
  if (pos < text.size() && text[pos] == '.') {
    // Same weighting as Cursor::Fraction; a point without a digit fails the parse.
    std::int64_t scale = 100'000'000;
    std::size_t digits = 0;
    for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
      if (scale > 0) {
        fraction += nanoseconds{(text[pos] - '0') * scale};
        scale /= 10;
      }
    if (digits == 0) return std::nullopt;
  }
  // Without a written offset, LocalDate subtracts and adds the same value, so the time comes back
  // as written.
  seconds offset = Engine::Clock::LocalOffset();
  if (pos < text.size()) {
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
      offset = seconds{0};
    } else {
      auto oh = Digits(text, pos + 1, 2), om = Digits(text, pos + 4, 2);
      // The two minute digits prove that the text reaches pos + 6, so the colon may be indexed;
      // the size test then refuses anything after them.
      if ((text[pos] != '+' && text[pos] != '-') || !oh || !om || text[pos + 3] != ':' || pos + 6 != text.size() ||
          *oh > 23 || *om > 59)
        return std::nullopt;
      offset = (text[pos] == '-' ? -1 : 1) * (hours{*oh} + minutes{*om});
    }
  }
  return LocalDate(ymd, hours{*h} + minutes{*mi} + seconds{*s}, fraction, offset);
}

std::optional<DateTimeUtils::DateTime> DateTimeUtils::ParseInvariantLocal(std::string_view text) {
  using namespace std::chrono;
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  Cursor c{text};
  int y = 0, mo = 0, d = 0;
  // The fifth character decides the form once and for all; a text that fails in the chosen form is
  // not tried in the other.
  const bool iso = text.size() > 4 && text[4] == '-';
  if (iso) {
    // yyyy-MM-dd
    if (!c.Number(4, 4, y) || !c.Take('-') || !c.Number(2, 2, mo) || !c.Take('-') || !c.Number(2, 2, d))
      return std::nullopt;
  } else {
    // M/d/yyyy
    if (!c.Number(1, 2, mo) || !c.Take('/') || !c.Number(1, 2, d) || !c.Take('/') || !c.Number(4, 4, y))
      return std::nullopt;
  }
  int h = 0, mi = 0, sec = 0;
  nanoseconds fraction{0};
  // A date alone skips this block and means midnight. The slash form accepts only a space here.
  if (c.Take(iso ? 'T' : ' ') || (iso && c.Take(' '))) {
    if (!c.Number(iso ? 2 : 1, 2, h) || !c.Take(':') || !c.Number(2, 2, mi)) return std::nullopt;
    if (c.Take(':')) {
      if (!c.Number(2, 2, sec)) return std::nullopt;
      // In the slash form a point is left unread and then fails as an offset sign.
      if (iso && c.Take('.') && !c.Fraction(fraction)) return std::nullopt;
    }
    // Number checks only how many digits there are, so 99 gets this far.
    if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
  }
  seconds offset = Engine::Clock::LocalOffset();
  if (c.Take('Z')) {
    offset = seconds{0};
  } else if (!c.AtEnd()) {
    const char sign = c.Next();
    int oh = 0, om = 0;
    if ((sign != '+' && sign != '-') || !c.Number(2, 2, oh) || !c.Take(':') || !c.Number(2, 2, om) || oh > 23 ||
        om > 59)
      return std::nullopt;
    offset = (sign == '-' ? -1 : 1) * (hours{oh} + minutes{om});
  }
  // Catches leftovers after "Z", after an offset or after a bare date.
  if (!c.AtEnd()) return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok()) return std::nullopt;
  return LocalDate(ymd, hours{h} + minutes{mi} + seconds{sec}, fraction, offset);
}

}  // namespace Shared::Utilities
