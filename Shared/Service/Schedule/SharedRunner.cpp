/*
 * Measures a task's delay as the difference between two real-time clock readings and runs its
 * action once that delay is reached.
 */
#include "Shared/Service/Schedule/SharedRunner.h"

#include <utility>

#include "Platform/Engine/Time.h"

namespace Shared::Service::Schedule {

SharedRunner::SharedRunner(std::string taskName, float delayInSeconds, std::function<void()> action, bool forever)
    : _taskName(std::move(taskName)),
      _delayInSeconds(delayInSeconds),
      _action(std::move(action)),
      _forever(forever),
      _startTime(Engine::Time::realtimeSinceStartupAsDouble()) {}

void SharedRunner::StartSchedule() {
  _startTime = Engine::Time::realtimeSinceStartupAsDouble();
  _isStarted = true;
}

bool SharedRunner::Validate() const {
  // With a delay of 2 and a start at 10.0, this holds from 12.0 on; a zero delay is due at once.
  return _delayInSeconds <= Engine::Time::realtimeSinceStartupAsDouble() - _startTime;
}

// The start time is left alone, so a due runner stays due until StartSchedule is called again.
bool SharedRunner::ExecuteTask() {
  if (!Validate()) return false;
  // An empty action still counts as run.
  if (_action) _action();
  return true;
}

}  // namespace Shared::Service::Schedule
