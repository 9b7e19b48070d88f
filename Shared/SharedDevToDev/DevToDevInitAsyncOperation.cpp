/*
 * Works out the state of the start from two ready flags and a clock reading, with no timer
 * callback of its own. StartInit records the time, IsTimeOut measures from it, and IsComplete
 * joins the outcomes and runs the callback inside the query.
 */
#include "Shared/SharedDevToDev/DevToDevInitAsyncOperation.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/Time.h"

namespace Shared::SharedDevToDev {

void DevToDevInitAsyncOperation::StartInit() {
  if (_isTimerEnable) throw std::logic_error("DevToDevAsyncOperation->StartTimer: ERROR: _isTimerEnable");
  _isTimerEnable = true;
  _timerStart = Engine::Time::realtimeSinceStartupAsDouble();
}

bool DevToDevInitAsyncOperation::IsTimeOut() const {
  // With a time-out of 5 and a start at 12.0, a reading of 16.9 gives false and 17.0 gives true.
  return _isTimerEnable && Engine::Time::realtimeSinceStartupAsDouble() - _timerStart >= _timeOut;
}

bool DevToDevInitAsyncOperation::IsComplete() const {
  // The time-out alone does not complete it: the SDK must be up as well. After such an end
  // IsSuccess stays false until the remote configuration arrives.
  _isComplete = IsTimeoutAndSdkInitialized() || IsAllInitSuccess();
  // A callback set after completion still runs, at the next read.
  if (_isComplete && _onCompleteEvent) {
    // Cleared first, so that a callback which reads IsComplete again does not run twice.
    std::function<void()> callback = std::exchange(_onCompleteEvent, nullptr);
    callback();
  }
  return _isComplete;
}

DevToDevInitAsyncOperation& DevToDevInitAsyncOperation::Success() {
  throw std::logic_error("DevToDevInitAsyncOperation->Success: not implemented");
}

DevToDevInitAsyncOperation& DevToDevInitAsyncOperation::Fail(std::string) {
  throw std::logic_error("DevToDevInitAsyncOperation->Fail: not implemented");
}

DevToDevInitAsyncOperation& DevToDevInitAsyncOperation::Fail(std::string, std::initializer_list<Utils::Boxed>) {
  throw std::logic_error("DevToDevInitAsyncOperation->Fail: not implemented");
}

}  // namespace Shared::SharedDevToDev
