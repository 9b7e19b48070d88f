/*
 * Stores the time of the last mark and measures the time passed since.
 */
#include "Shared/IntervalValidator.h"

#include <chrono>

void IntervalValidator::Mark() { _startDateTime = Engine::Clock::LocalNow(); }

bool IntervalValidator::Validate(float intervalInSeconds) const {
  if (!_startDateTime) return true;
  std::chrono::duration<double> elapsed = Engine::Clock::LocalNow() - *_startDateTime;
  // The bound is inclusive: with an interval of 30, a mark at 10:00:00 opens the gate at 10:00:30
  // exactly.
  return elapsed.count() >= intervalInSeconds;
}
