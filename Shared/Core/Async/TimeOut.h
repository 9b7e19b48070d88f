// A time-out on the wall clock, counted from Start. Unlike the utility time-out it also expires
// when the clock is set back before its start. Not started, it reads as timed out.
#pragma once

#include <optional>

#include "Platform/Engine/Clock.h"

namespace Shared::Core::Async {

class TimeOut {
 public:
  explicit TimeOut(float timeoutInSeconds) : _timeoutInSeconds(timeoutInSeconds) {}

  TimeOut& Start();
  bool IsTimeout() const;

 private:
  float _timeoutInSeconds;
  std::optional<Engine::Clock::TimePoint> _startTime;  // none: not started (the minimum date)
};

}  // namespace Shared::Core::Async
