/*
 * Turns linear progress into eased progress with closed-form curves that keep no state. Nothing
 * clamps k: the polynomial curves simply run on past 0 and 1, while the circular ones give NaN
 * once the value under their root is negative. Several InOut forms double k to K and, past the
 * middle, subtract 2 so that J runs from -1 up to 0. Bounce builds In and InOut from Out, while
 * the other families write each curve out in full.
 */
#include "UtilityFramework/Maths/CustomEasing.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"

namespace {

constexpr float kPi = Engine::Mathf::PI;
// The elastic curves oscillate with a period of 0.4.
constexpr float kElasticFrequency = 2.0f * kPi / 0.4f;

float Pow2(float x) { return std::pow(2.0f, x); }

}  // namespace

float CustomEasing::Linear(float k) { return k; }

float CustomEasing::Quadratic::In(float k) { return k * k; }
float CustomEasing::Quadratic::Out(float k) { return k * (2.0f - k); }
float CustomEasing::Quadratic::InOut(float k) {
  float K = 2.0f * k;
  if (K < 1.0f) return K * K / 2.0f;
  // Both pieces give 0.5 at K = 1, so there is no jump; at K = 2 this one gives -(1 * -1 - 1) / 2
  // = 1.
  return -((K - 1.0f) * (K - 3.0f) - 1.0f) / 2.0f;
}
// With c = 0.5 this reduces to k itself; c = 0 gives In and c = 1 gives Out.
float CustomEasing::Quadratic::Bezier(float k, float c) { return 2.0f * c * k * (1.0f - k) + k * k; }

float CustomEasing::Cubic::In(float k) { return k * k * k; }
float CustomEasing::Cubic::Out(float k) {
  float j = k - 1.0f;
  return j * j * j + 1.0f;
}
float CustomEasing::Cubic::InOut(float k) {
  float K = 2.0f * k;
  if (K < 1.0f) return K * K * K / 2.0f;
  float J = K - 2.0f;
  return (J * J * J + 2.0f) / 2.0f;
}

float CustomEasing::Quartic::In(float k) { return k * k * k * k; }
float CustomEasing::Quartic::Out(float k) {
  float j = k - 1.0f;
  return 1.0f - j * j * j * j;
}
float CustomEasing::Quartic::InOut(float k) {
  float K = 2.0f * k;
  if (K < 1.0f) return K * K * K * K / 2.0f;
  float J = K - 2.0f;
  // An even power loses the sign of J, so the term is subtracted here, where the odd powers add
  // it.
  return -(J * J * J * J - 2.0f) / 2.0f;
}

float CustomEasing::Quintic::In(float k) { return k * k * k * k * k; }
float CustomEasing::Quintic::Out(float k) {
  float j = k - 1.0f;
  return j * j * j * j * j + 1.0f;
}
float CustomEasing::Quintic::InOut(float k) {
  float K = 2.0f * k;
  if (K < 1.0f) return K * K * K * K * K / 2.0f;
  float J = K - 2.0f;
  return (J * J * J * J * J + 2.0f) / 2.0f;
}

float CustomEasing::Sinusoidal::In(float k) { return 1.0f - std::cos(k * kPi / 2.0f); }
float CustomEasing::Sinusoidal::Out(float k) { return std::sin(k * kPi / 2.0f); }
float CustomEasing::Sinusoidal::InOut(float k) { return (1.0f - std::cos(kPi * k)) / 2.0f; }

// Pow2(-10) is about 0.001 and not 0, so the start is pinned; Out pins its end for the same
// reason.
float CustomEasing::Exponential::In(float k) { return k == 0.0f ? 0.0f : Pow2(10.0f * (k - 1.0f)); }
float CustomEasing::Exponential::Out(float k) { return k == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * k); }
float CustomEasing::Exponential::InOut(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  float K = 2.0f * k;
  if (K < 1.0f) return Pow2(10.0f * (K - 1.0f)) / 2.0f;
  return (2.0f - Pow2(-10.0f * (K - 1.0f))) / 2.0f;
}

float CustomEasing::Circular::In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
float CustomEasing::Circular::Out(float k) {
  float j = k - 1.0f;
  return std::sqrt(1.0f - j * j);
}
float CustomEasing::Circular::InOut(float k) {
  float K = 2.0f * k;
  if (K < 1.0f) return -(std::sqrt(1.0f - K * K) - 1.0f) / 2.0f;
  float J = K - 2.0f;
  return (std::sqrt(1.0f - J * J) + 1.0f) / 2.0f;
}

float CustomEasing::Elastic::In(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  // The 1.1 offset puts the sine at -1 for k = 1, so the growing swing arrives at 1 without a
  // jump.
  return -Pow2(10.0f * (k - 1.0f)) * std::sin((k - 1.1f) * kElasticFrequency);
}
float CustomEasing::Elastic::Out(float k) {
  if (k == 0.0f) return 0.0f;
  if (k == 1.0f) return 1.0f;
  return Pow2(-10.0f * k) * std::sin((k - 0.1f) * kElasticFrequency) + 1.0f;
}
float CustomEasing::Elastic::InOut(float k) {
  float a = 2.0f * k - 1.0f;
  // At a = 0 the sine is -1, and both pieces below meet at 0.5.
  float b = std::sin((a - 0.1f) * kElasticFrequency);
  if (a < 0.0f) return -Pow2(10.0f * a) * b / 2.0f;
  return Pow2(-10.0f * a) * b / 2.0f + 1.0f;
}

float CustomEasing::Back::In(float k) { return k * k * ((s + 1.0f) * k - s); }
float CustomEasing::Back::Out(float k) {
  float j = k - 1.0f;
  return j * j * ((s + 1.0f) * j + s) + 1.0f;
}
float CustomEasing::Back::InOut(float k) {
  float K = 2.0f * k;
  // Negative while K is below s2 / (s2 + 1), about 0.72, so the curve dips under 0 before it
  // rises.
  if (K < 1.0f) return K * K * ((s2 + 1.0f) * K - s2) / 2.0f;
  float J = K - 2.0f;
  return (J * J * ((s2 + 1.0f) * J + s2) + 2.0f) / 2.0f;
}

float CustomEasing::Bounce::In(float k) { return 1.0f - Out(1.0f - k); }
float CustomEasing::Bounce::Out(float k) {
  // 7.5625 is 2.75 squared, so this arc climbs from 0 to 1 at k = 1 / 2.75. Each later arc is
  // centred on its own interval and raised to touch 1 at both ends: the second gives 7.5625 * (0.5
  // / 2.75)^2 + 0.75 = 1. The tests rely on ascending order.
  if (k < 1.0f / 2.75f) return 7.5625f * k * k;
  if (k < 2.0f / 2.75f) {
    float j = k - 1.5f / 2.75f;
    return 7.5625f * j * j + 0.75f;
  }
  if (k < 2.5f / 2.75f) {
    float j = k - 2.25f / 2.75f;
    return 7.5625f * j * j + 0.9375f;
  }
  float j = k - 2.625f / 2.75f;
  return 7.5625f * j * j + 0.984375f;
}
float CustomEasing::Bounce::InOut(float k) {
  if (k < 0.5f) return (1.0f - Out(1.0f - 2.0f * k)) / 2.0f;
  return Out(2.0f * k - 1.0f) / 2.0f + 0.5f;
}
