#include "Platform/Engine/Ease.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"

namespace Engine {

// Maps linear progress to a curve's value with one closed formula per curve. A NaN progress fails
// the first test and gives 0.
float EvaluateEase(Ease ease, float t) {
  // Exact ends, so that a finished animation sits exactly on its end value.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float s = kBackOvershoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      // u runs from -1 to 0, which turns the In curve round to end at 1.
      float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(Mathf::PI * t));
    case Ease::OutSine:
      return std::sin(t * Mathf::PI * 0.5f);
    case Ease::InSine:
      return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::InBack:
      // Dips below 0 first: t = 0.5 gives about -0.088.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      // Mirrors InBack, passing 1 before settling: t = 0.5 gives about 1.088.
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
  }
  // Reached only by a value outside the listed curves, which is treated as linear.
  return t;
}

}  // namespace Engine
