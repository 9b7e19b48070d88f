/*
 * Compares the seconds since the latest start with the limit; each start replaces the time point,
 * and reaching the limit exactly counts as timed out.
 */
#include "Shared/Utils/TimeOut.h"

#include <chrono>

namespace Shared::Utils {

void TimeOut::StartTimeOut() { _startTime = Engine::Clock::LocalNow(); }

bool TimeOut::IsTimeOut() const {
  if (!_startTime) return true;
  std::chrono::duration<double> elapsed = Engine::Clock::LocalNow() - *_startTime;
  return elapsed.count() >= _timeOut;
}

}  // namespace Shared::Utils
