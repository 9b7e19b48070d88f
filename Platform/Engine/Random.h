// The one seedable generator behind every random draw in the system.
#pragma once

#include <cstdint>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector.h"

namespace Engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  // [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // [min, maxInclusive].
  static float Range(float min, float maxInclusive);
  // [0, 1].
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  static std::uint64_t NextBits();
};

}  // namespace Engine
