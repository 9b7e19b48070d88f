// Random pick, resizing, comparison and length-changing edits on arrays (std::vector). The edits
// change the caller's array in place; they throw std::out_of_range for positions or counts that do
// not fit, leaving the array unchanged.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

class ArrayExtension {
 public:
  // An element at a random position; an empty array is logged as an error and gives the default.
  template <class T>
  static T RandomInArray(const std::vector<T>& array) {
    if (array.empty()) {
      Engine::Log::Error("ArrayExtension.RandomInArray: the array is empty");
      return T{};
    }
    return array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
  }

  // A new array of the given length: the input's leading elements, then defaultValue.
  template <class T>
  static std::vector<T> ResizeArray(const std::vector<T>& input, int length, const T& defaultValue) {
    if (length < 0) throw std::out_of_range("ArrayExtension.ResizeArray: negative length");
    auto n = static_cast<std::size_t>(length);
    std::vector<T> out(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(std::min(n, input.size())));
    out.resize(n, defaultValue);
    return out;
  }

  // Same length and equal elements.
  template <class T>
  static bool CompareArray(const std::vector<T>& arrayA, const std::vector<T>& arrayB) {
    return arrayA.size() == arrayB.size() && std::equal(arrayA.begin(), arrayA.end(), arrayB.begin());
  }

  template <class T>
  static void Add(std::vector<T>& values, T value) {
    values.push_back(std::move(value));
  }

  // Grows the array by count slots and writes values into the first of them; the rest keep the
  // default value.
  template <class T>
  static void AddRange(std::vector<T>& array, int count, const std::vector<T>& values) {
    if (count < 0 || values.size() > static_cast<std::size_t>(count))
      throw std::out_of_range("ArrayExtension.AddRange: more values than new slots");
    std::size_t old = array.size();
    array.resize(old + static_cast<std::size_t>(count));
    std::copy(values.begin(), values.end(), array.begin() + static_cast<std::ptrdiff_t>(old));
  }

  template <class T>
  static void RemoveAt(std::vector<T>& values, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
      throw std::out_of_range("ArrayExtension.RemoveAt: index outside the array");
    values.erase(values.begin() + index);
  }

  // Removes the first element equal to value; throws std::out_of_range when there is none.
  template <class T>
  static void Remove(std::vector<T>& values, const T& value) {
    auto it = std::find(values.begin(), values.end(), value);
    if (it == values.end()) throw std::out_of_range("ArrayExtension.Remove: the value is not in the array");
    values.erase(it);
  }
};
