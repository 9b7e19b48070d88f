/*
 * Answers time queries from one process-wide state, guarded by a mutex, that holds the mode, a
 * simulated instant, a sub-tick remainder and a local offset. In system mode the queries go to the
 * operating system; in simulated mode they return the stored instant, which moves only through the
 * setters and the advance calls below. The Unix and local forms are derived from UtcNow, so they
 * follow the same mode.
 */
#include "Platform/Engine/Clock.h"

#include <ctime>
#include <mutex>

namespace Engine {

namespace {

struct ClockState {
  std::mutex mutex;
  Clock::Mode mode = Clock::Mode::Simulated;
  Clock::TimePoint simulated = Clock::TimePoint(std::chrono::seconds(1767225600));  // 2026-01-01T00:00:00Z
  double fraction = 0.0;  // sub-tick remainder of real time
  std::chrono::seconds offset{0};
};

ClockState& State() {
  static ClockState s;
  return s;
}

std::chrono::seconds SystemOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills in tm_gmtoff, the seconds east of UTC with daylight saving included for this
  // moment.
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mode == Mode::System ? std::chrono::system_clock::now() : s.simulated;
}

std::chrono::seconds Clock::LocalOffset() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mode == Mode::System ? SystemOffset() : s.offset;
}

// Takes no lock itself: both calls lock the same non-recursive mutex, so holding it here would
// deadlock.
Clock::TimePoint Clock::LocalNow() { return UtcNow() + LocalOffset(); }

std::int64_t Clock::UnixMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

std::int64_t Clock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

void Clock::UseSimulated(TimePoint base, std::chrono::seconds localOffset) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.mode = Mode::Simulated;
  s.simulated = base;
  s.fraction = 0.0;
  s.offset = localOffset;
}

void Clock::UseSystem() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  // The stored offset is kept, so a later Set returns to simulated mode with it.
  s.mode = Mode::System;
}

Clock::Mode Clock::mode() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mode;
}

void Clock::Set(TimePoint utc) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.mode = Mode::Simulated;
  s.simulated = utc;
  s.fraction = 0.0;
}

void Clock::Advance(Duration d) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.simulated += d;
}

void Clock::SetLocalOffset(std::chrono::seconds offset) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.offset = offset;
}

void Clock::AdvanceRealtime(double seconds) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  // Written as a negated comparison so that NaN is refused along with zero and negative times.
  if (s.mode != Mode::Simulated || !(seconds > 0.0)) return;
  // The remainder carries over so that short frames lose no time to truncation: 2.5 ticks add 2
  // and keep 0.5, and the next 2.5 make 3.0 and add 3.
  double ticks = seconds * static_cast<double>(Duration::period::den) / static_cast<double>(Duration::period::num) +
                 s.fraction;
  auto whole = static_cast<Duration::rep>(ticks);
  s.fraction = ticks - static_cast<double>(whole);
  s.simulated += Duration(whole);
}

}  // namespace Engine
