// A gate on the local wall clock: open once the required interval has passed since the last
// mark, and open until the first mark.
#pragma once

#include <optional>

#include "Platform/Engine/Clock.h"

class IntervalValidator {
 public:
  explicit IntervalValidator(float requiredIntervalInSeconds) : _requiredIntervalInSeconds(requiredIntervalInSeconds) {}

  void Mark();
  bool Validate() const { return Validate(_requiredIntervalInSeconds); }
  bool Validate(float intervalInSeconds) const;

 private:
  float _requiredIntervalInSeconds;
  std::optional<Engine::Clock::TimePoint> _startDateTime;  // none: never marked (the minimum date)
};
