// Scalar maths with the engine's conventions: single precision, degrees, halves rounded to even,
// and float-to-int conversions that saturate instead of invoking undefined behaviour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

// Stateless helpers over floats and ints. The larger ones are built from the small ones: Repeat
// supplies the wrapping for PingPong and the angle functions, Clamp01 bounds the factor in Lerp,
// LerpAngle and SmoothStep, and the float-to-int functions end in one saturating conversion. The
// angle functions work in degrees, while Sin, Cos and their kin take or return radians. SmoothDamp
// needs memory between calls, which the caller keeps in its velocity argument.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float, as the engine defines it (denormal).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Abs(float v) { return std::fabs(v); }
  // The lowest int has no positive counterpart and negating it would overflow, so it gives the
  // highest int.
  static int Abs(int v) { return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : (v < 0 ? -v : v); }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log(float v, float base) { return std::log(v) / std::log(base); }
  static float Log10(float v) { return std::log10(v); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the engine's Round does.
  static float Round(float v) { return std::nearbyint(v); }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

  // Saturating conversion: NaN gives 0, values beyond the int range give its limits.
  static int ToIntSaturated(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }
  static std::int64_t ToInt64Saturated(double v) {
    if (std::isnan(v)) return 0;
    // As a double this literal rounds to 2^63, one past the largest int64, so the test also
    // catches 2^63 itself, whose cast would be undefined.
    if (v >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
  }
  static int RoundToInt(float v) { return ToIntSaturated(std::nearbyint(static_cast<double>(v))); }
  static int FloorToInt(float v) { return ToIntSaturated(std::floor(static_cast<double>(v))); }
  static int CeilToInt(float v) { return ToIntSaturated(std::ceil(static_cast<double>(v))); }

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends would divide by zero, so they give 0. The ends may run downwards: InverseLerp(20,
  // 10, 15) is -5 / -10 = 0.5.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, about 0.001 near 1000. The Epsilon
    // term keeps it above zero, so that 0 and 0 pass the strict comparison.
    return Abs(b - a) < Max(1e-06f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }
  // Floor makes negative values wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
  // catches rounding that lands just outside the range.
  static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    // With length 3 and t 4, the wrap over 6 leaves 4 and the fold below gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Takes the shorter way round: from 10 to 350 the wrapped 340 becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  static float LerpAngle(float a, float b, float t) {
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * Clamp01(t);
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Aiming at current + d keeps to the shorter way. The result is not wrapped: 350 towards 10 by
    // 15 gives 365.
    return MoveTowards(current, current + d, maxDelta);
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed; original keeps the real goal for the overshoot test
    // below.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    if ((original - current > 0.0f) == (output > original)) {
      output = original;
      velocity = (output - original) / deltaTime;
    }
    return output;
  }
  static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
  static int NextPowerOfTwo(int v) {
    if (v <= 1) return 1;
    unsigned u = static_cast<unsigned>(v) - 1;
    // Copies the top set bit into all lower ones: v = 5 gives u = 4, smeared to 7, and 8 is
    // returned. Starting from v - 1 leaves exact powers unchanged.
    for (unsigned s = 1; s < 32; s <<= 1) u |= u >> s;
    return u >= 0x7fffffffu ? std::numeric_limits<int>::max() : static_cast<int>(u + 1);
  }
  static float PerlinNoise(float x, float y);
};

}  // namespace Engine
