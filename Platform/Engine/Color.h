// Colours as unclamped floats (linear arithmetic, as the engine does), with HSV conversion, and
// their 8-bit form.
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  // Alpha defaults to opaque here, while the default constructor gives transparent black.
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Not pure yellow: in 8-bit terms green is 235 and blue is 4.
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // There is no range check: every index other than 0, 1 and 2 reaches alpha.
  float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too, so halving an opaque colour also makes it half transparent.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  // Equal means a squared distance below about 1e-10, which is a distance below about 0.00001 over
  // all four channels. One 8-bit step, about 0.0039, is therefore a difference, while rounding
  // noise is not. Near-equality is not transitive, and a colour with a NaN channel is unequal even
  // to itself.
  bool operator==(Color o) const {
    Color d = *this - o;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
  }
  bool operator!=(Color o) const { return !(*this == o); }

  // The weights add up to 1, so a grey keeps its own value; alpha plays no part.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  // With t at 1.5 this returns y, where the unclamped form goes on past it: a channel running from
  // 0 to 1 would give 1.5.
  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Hue, saturation and value in 0..1.
  static void RGBToHSV(Color c, float& h, float& s, float& v);
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  std::string ToString() const;
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Compares the bytes exactly, without the tolerance that Color uses.
  constexpr bool operator==(const Color32&) const = default;
  // Rounds each channel, clamped to 0..1 first.
  static Color32 FromColor(Color c);
  // Dividing by 255 rather than 256 maps 255 to exactly 1; 128 becomes about 0.502.
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace Engine
