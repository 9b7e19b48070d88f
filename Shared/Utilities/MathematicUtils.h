// A linear remap between two ranges.
#pragma once

namespace Shared::Utilities {

class MathematicUtils {
 public:
  // input's place in [from1, to1] carried over to [from2, to2], not clamped.
  static float Remap(float input, float from1, float to1, float from2, float to2) {
    return (input - from1) * (to2 - from2) / (to1 - from1) + from2;
  }
};

}  // namespace Shared::Utilities
