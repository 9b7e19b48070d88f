// A time-out on the local wall clock: timed out once the given seconds have passed since
// StartTimeOut, and from the start until it is started. Setting the clock back delays it.
#pragma once

#include <optional>

#include "Platform/Engine/Clock.h"

namespace Shared::Utils {

class TimeOut {
 public:
  explicit TimeOut(float timeOut) : _timeOut(timeOut) {}

  void StartTimeOut();
  bool IsTimeOut() const;

 private:
  float _timeOut;
  std::optional<Engine::Clock::TimePoint> _startTime;  // none: not started (the minimum date)
};

}  // namespace Shared::Utils
