// Wall-clock time for the system (session stamps, offers, daily rewards). The app runs it in
// simulated mode, where it follows the runtime's real-time clock from a base instant, so that a
// headless run at any speed sees consistent dates; tests set and move it, also backwards.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Duration = std::chrono::system_clock::duration;

  enum class Mode { System, Simulated };

  static TimePoint UtcNow();
  static TimePoint LocalNow();  // UTC shifted by the local offset
  static std::chrono::seconds LocalOffset();
  // Milliseconds since the Unix epoch (UTC).
  static std::int64_t UnixMilliseconds();
  static std::int64_t UnixSeconds();

  // Simulated mode from the given instant; the runtime advances it by each frame's real time.
  static void UseSimulated(TimePoint base, std::chrono::seconds localOffset = std::chrono::seconds(0));
  static void UseSystem();
  static Mode mode();
  static void Set(TimePoint utc);
  static void Advance(Duration d);
  static void SetLocalOffset(std::chrono::seconds offset);

  // Internal: the runtime's frame.
  static void AdvanceRealtime(double seconds);
};

}  // namespace Engine
