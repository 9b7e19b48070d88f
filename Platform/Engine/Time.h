// The engine's clocks, advanced only by the runtime's frame: scaled game time, unscaled time and
// real time since start-up. Tests and the app step them explicitly.
#pragma once

namespace Engine {

class Time {
 public:
  static int frameCount();
  static float time();
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
  static float fixedUnscaledDeltaTime();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float dt);
  static float timeScale();
  static void SetTimeScale(float scale);
  // True while FixedUpdate and the physics step run.
  static bool inFixedTimeStep();
  static float smoothDeltaTime();
};

}  // namespace Engine
