// Easing curves mapping progress k (0..1) to eased progress, in single precision. The InOut forms
// run the In curve on the first half and the Out curve on the second.
#pragma once

#include "Platform/Engine/Ease.h"

class CustomEasing {
 public:
  static float Linear(float k);

  struct Quadratic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
    // A quadratic Bezier from 0 to 1 with control value c.
    static float Bezier(float k, float c);
  };
  struct Cubic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Quartic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Quintic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Sinusoidal {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Exponential {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Circular {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Elastic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Back {
    // Overshoot of In and Out, and of InOut.
    static constexpr float s = Engine::kBackOvershoot;
    static constexpr float s2 = 2.5949095f;
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
  struct Bounce {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
  };
};
