// Random picks and tails over any sequence (a range).
#pragma once

#include <cstddef>
#include <iterator>
#include <random>
#include <ranges>
#include <vector>

#include "Platform/Engine/Random.h"

class IEnumerableExtension {
 public:
  // The element at a random position; the default value, without a draw, for an empty sequence.
  template <std::ranges::forward_range R>
  static std::ranges::range_value_t<R> GetRandom(R&& collection) {
    auto n = std::ranges::distance(collection);
    if (n == 0) return {};
    return *std::ranges::next(std::ranges::begin(collection), Engine::Random::Range(0, static_cast<int>(n)));
  }

  // The same with the caller's generator.
  template <std::ranges::forward_range R, std::uniform_random_bit_generator G>
  static std::ranges::range_value_t<R> GetRandom(R&& collection, G& random) {
    auto n = std::ranges::distance(collection);
    if (n == 0) return {};
    std::uniform_int_distribution<std::ptrdiff_t> position(0, static_cast<std::ptrdiff_t>(n) - 1);
    return *std::ranges::next(std::ranges::begin(collection), position(random));
  }

  // The last count elements in source order (all when fewer, none when count <= 0); the whole
  // source is read at the call.
  template <std::ranges::input_range R>
  static std::vector<std::ranges::range_value_t<R>> TakeLast(R&& source, int count) {
    std::vector<std::ranges::range_value_t<R>> all;
    for (auto&& item : source) all.push_back(item);
    if (count <= 0) return {};
    if (static_cast<std::size_t>(count) < all.size())
      all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(count));
    return all;
  }
};
