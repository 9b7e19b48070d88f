/*
 * Counts down from the owner's Update calls: a tick lowers the remaining seconds, reports them,
 * and ends the run once they reach 0.
 */
#include "UtilityFramework/Timer/Timer.h"

#include <climits>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"

void Timer::StartTimer(int time) {
  _remainTime = time;
  _duration = static_cast<float>(time);
  _startTime = _lastTickTime = Engine::Time::time();
  _active = true;
  OnTimerStarted.Invoke();
}

// A negative time can take the remainder below 0 without ending the run; the next tick sets it to
// 0 and ends it.
void Timer::AddExtraTime(int time) {
  // Saturates rather than wrapping past the int range.
  if (__builtin_add_overflow(_remainTime, time, &_remainTime)) _remainTime = time > 0 ? INT_MAX : INT_MIN;
  _duration += static_cast<float>(time);
  OnTimerUpdated.Invoke(static_cast<float>(_remainTime));
}

void Timer::Update() {
  if (!_active) return;
  float now = Engine::Time::time();
  // With the last tick at 1.0, a frame at 2.4 ticks once and the next tick is due at 3.4.
  if (now - _lastTickTime < 1.0f) return;
  // The next second counts from this frame, not from the previous tick.
  _lastTickTime = now;
  DiminishTimer();
}

float Timer::GetElapsedTime() const {
  return Engine::Mathf::Clamp(Engine::Time::time() - _startTime, 0.0f, _duration);
}

void Timer::DiminishTimer() {
  _remainTime = _remainTime > 0 ? _remainTime - 1 : 0;
  OnTimerUpdated.Invoke(static_cast<float>(_remainTime));
  // Read again after the event, because a listener may have added time or restarted the timer.
  if (_remainTime <= 0) EndTimer();
}

void Timer::EndTimer() {
  // A listener of the last update may already have deactivated the timer; then no end is
  // announced.
  if (!_active) return;
  // Cleared before the event, so that a listener may call StartTimer and the new run stays active.
  _active = false;
  OnTimerEnded.Invoke();
}
