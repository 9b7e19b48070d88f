// The in-place shuffle the level pickup controllers carry: Fisher-Yates from the back, each draw
// through the engine's generator. A list of fewer than two items makes no draw.
#pragma once

#include <utility>
#include <vector>

#include "Platform/Engine/Random.h"

namespace Game {

class LevelShuffle {
 public:
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n) {
      const int k = Engine::Random::Range(0, n + 1);
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
  }
};

}  // namespace Game
