// Tests, random picks and reordering on lists (std::vector). A null list is a null pointer: only
// IsNull and IsNullOrEmpty accept one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Engine/Random.h"

class IListExtension {
 public:
  template <class T>
  static bool IsNull(const std::vector<T>* list) {
    return list == nullptr;
  }
  template <class T>
  static bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
  }
  template <class T>
  static bool IsIndexValid(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
  }
  template <class T>
  static bool IsIndexOutOfList(const std::vector<T>& list, int index) {
    return !IsIndexValid(list, index);
  }

  // Throws std::out_of_range on an empty list.
  template <class T>
  static T RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  // Takes a random item out of the list; throws std::out_of_range (list unchanged) when empty.
  template <class T>
  static T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    auto index = static_cast<std::ptrdiff_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
    T item = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return item;
  }

  // In place: position i takes the item at a random position in [i, Count).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) Swap(list, i, Engine::Random::Range(i, count));
  }

  // Throws std::out_of_range for a position outside the list.
  template <class T>
  static void Swap(std::vector<T>& list, int i, int j) {
    if (IsIndexOutOfList(list, i) || IsIndexOutOfList(list, j))
      throw std::out_of_range("IListExtension.Swap: index outside the list");
    std::iter_swap(list.begin() + i, list.begin() + j);
  }
};
