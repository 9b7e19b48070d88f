/*
 * Turns one shared stream of 64-bit draws into integers, floats, points and rotations. The stream
 * lives in a single generator that InitState reseeds, so the same seed followed by the same calls
 * gives the same stream. Adding or dropping a draw anywhere shifts the numbers every later caller
 * gets.
 */
#include "Platform/Engine/Random.h"

#include <cmath>

namespace Engine {

namespace {

// xoshiro256** seeded through splitmix64: small, fast and the same on every platform.
struct Generator {
  std::uint64_t s[4];
  void Seed(std::uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9e3779b97f4a7c15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() {
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Gen() {
  static Generator g = [] {
    Generator x{};
    x.Seed(0);
    return x;
  }();
  return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Gen().Seed(seed); }

std::uint64_t Random::NextBits() { return Gen().Next(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened to 64 bits before subtracting, because the full int range overflows an int:
  // -2147483648 to 2147483647 gives a span of 4294967295.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection sampling keeps the draw unbiased.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // `limit` is a multiple of `span`, so every remainder is equally likely. For a span of 10, only
  // draws from 18446744073709551610 up are retried.
  std::uint64_t r;
  do {
    r = Gen().Next();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over [0, 2^24] inclusive of both ends.
  std::uint64_t r = Gen().Next() % ((1ull << 24) + 1);
  return static_cast<float>(r) / static_cast<float>(1ull << 24);
}

float Random::Range(float min, float maxInclusive) {
  float t = value();
  return min + (maxInclusive - min) * t;
}

Vector2 Random::insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, and that inner
  // disc holds a quarter of the area.
  float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = value() * 2.0f * Mathf::PI;
  float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root: 0.125 becomes 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
  float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
  // The squares of `a` and `b` add up to 1, so the result is already of unit length up to
  // rounding.
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace Engine
