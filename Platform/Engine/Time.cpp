/*
 * Answers time queries from the current runtime's TimeState and writes the few settings that
 * callers may change. Without a runtime, reads return a default state, while setters go straight
 * to Runtime::Current().
 */
#include "Platform/Engine/Time.h"

#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace {
const TimeState& Read() {
  static const TimeState kIdle;
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->time() : kIdle;
}
TimeState& Write() { return Runtime::Current().time(); }
}  // namespace

int Time::frameCount() { return Read().frameCount; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
// Inside a fixed step, time and deltaTime switch to the fixed clock, so the same movement code
// works in both kinds of update.
double Time::timeAsDouble() {
  const TimeState& t = Read();
  return t.inFixedTimeStep ? t.fixedTime : t.time;
}
float Time::deltaTime() {
  const TimeState& t = Read();
  return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(Read().unscaledTime); }
double Time::unscaledTimeAsDouble() { return Read().unscaledTime; }
float Time::unscaledDeltaTime() { return Read().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Read().realtime); }
double Time::realtimeSinceStartupAsDouble() { return Read().realtime; }
float Time::fixedTime() { return static_cast<float>(Read().fixedTime); }
float Time::fixedDeltaTime() { return Read().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float dt) {
  // Zero, negative and NaN lengths are ignored and the old step stays.
  if (dt > 0.0f) Write().fixedDeltaTime = dt;
}
float Time::fixedUnscaledDeltaTime() {
  const TimeState& t = Read();
  // Unscaled length of one fixed step: 0.02 at scale 0.5 gives 0.04. At scale 0 the plain step is
  // returned, avoiding a division by zero.
  return t.timeScale > 0.0f ? t.fixedDeltaTime / t.timeScale : t.fixedDeltaTime;
}
float Time::maximumDeltaTime() { return Read().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float dt) {
  if (dt > 0.0f) Write().maximumDeltaTime = dt;
}
float Time::timeScale() { return Read().timeScale; }
// Negative and NaN scales become 0, which stops scaled time.
void Time::SetTimeScale(float scale) { Write().timeScale = scale >= 0.0f ? scale : 0.0f; }
bool Time::inFixedTimeStep() { return Read().inFixedTimeStep; }
float Time::smoothDeltaTime() { return Read().smoothDeltaTime; }

}  // namespace Engine
