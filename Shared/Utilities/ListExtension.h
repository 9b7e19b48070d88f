// Tests, random picks and shuffles on lists. Every draw goes through the engine's generator.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Engine/Random.h"
#include "Shared/Utils/LinqUtility.h"

namespace Shared::Utilities {

class ListExtension {
 public:
  template <class T>
  static bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
  }
  template <class T>
  static bool IsNull(const std::vector<T>* list) {
    return list == nullptr;
  }
  template <class T>
  static bool IsIndexOutOfList(const std::vector<T>& list, int index) {
    return index < 0 || static_cast<std::size_t>(index) >= list.size();
  }
  // An item at a uniformly random index; throws std::out_of_range on an empty list.
  template <class T>
  static const T& RandomInList(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[RandomIndex(list.size())];
  }
  // The same draw, removed from the list.
  template <class T>
  static T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    auto at = list.begin() + static_cast<std::ptrdiff_t>(RandomIndex(list.size()));
    T item = std::move(*at);
    list.erase(at);
    return item;
  }
  // Backward Fisher-Yates.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Utils::LinqUtility::Shuffle(list);
  }
  // Forward Fisher-Yates.
  template <class T>
  static void Shuffle2(std::vector<T>& list) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      auto k = static_cast<std::size_t>(Engine::Random::Range(static_cast<int>(i), static_cast<int>(list.size())));
      using std::swap;
      swap(list[i], list[k]);
    }
  }
  // Backward Fisher-Yates; the list helpers' own generator is the engine's as well.
  template <class T>
  static void Shuffle3(std::vector<T>& list) {
    Utils::LinqUtility::Shuffle(list);
  }

 private:
  static std::size_t RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(count)));
  }
};

}  // namespace Shared::Utilities
