// A countdown in full seconds on scaled game time, so it stands still while the time scale is 0.
// A plain object: it advances only when its owner calls Update, at most one second per call, so
// a long frame costs one second and no more.
#pragma once

#include "Platform/Engine/Event.h"

class Timer {
 public:
  Engine::Event<> OnTimerStarted;
  // The remaining seconds.
  Engine::Event<float> OnTimerUpdated;
  // Once per run, after the last OnTimerUpdated(0).
  Engine::Event<> OnTimerEnded;

  // Restarts when already running.
  void StartTimer(int time);
  // Also while inactive, without starting it.
  void AddExtraTime(int time);
  void Update();
  bool IsActive() const { return _active; }
  // Silently.
  void DeactivateTimer() { _active = false; }
  int GetRemainTime() const { return _remainTime; }
  // Seconds since the last start, within 0 and the duration.
  float GetElapsedTime() const;

 private:
  void DiminishTimer();
  void EndTimer();

  bool _active = false;
  int _remainTime = 0;
  float _startTime = 0.0f;
  float _lastTickTime = 0.0f;
  // The seconds started with plus every added second.
  float _duration = 0.0f;
};
