// Timing markers around slow work. They measure nothing in this build; the calls stay so that a
// profiling build can fill them in without touching the callers.
#pragma once

#include <string_view>

class Benchmark {
 public:
  static void Start() {}
  static void Stop(std::string_view /*action*/ = "") {}
};
