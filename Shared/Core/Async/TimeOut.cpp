/*
 * Each check compares the current local time with the stored start, so calling Start again
 * restarts the count.
 */
#include "Shared/Core/Async/TimeOut.h"

#include <chrono>

namespace Shared::Core::Async {

TimeOut& TimeOut::Start() {
  _startTime = Engine::Clock::LocalNow();
  return *this;
}

bool TimeOut::IsTimeout() const {
  if (!_startTime) return true;
  std::chrono::duration<double> elapsed = Engine::Clock::LocalNow() - *_startTime;
  // With a limit of 5, 4.9 is still running, while 5.0 and -0.1 are expired.
  return elapsed.count() < 0 || elapsed.count() >= _timeoutInSeconds;
}

}  // namespace Shared::Core::Async
