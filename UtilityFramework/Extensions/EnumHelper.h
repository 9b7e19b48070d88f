// Lists and dictionaries of a described enumeration's members (ENGINE_ENUM_NAMES), taken in
// ascending order of their values read as unsigned 32-bit numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/TypeName.h"

// Turns an enumeration into a list of values, a map from value to name or a map from name to
// value. All three start from Members, which gathers the entries as sorted pairs of number and
// name. The list keeps repeated values, while both maps refuse them with the exception that
// Duplicate builds.
class EnumHelper {
 public:
  template <Engine::DescribedEnum T>
  static std::vector<int> ConvertToListInt() {
    std::vector<int> out;
    for (const auto& [value, name] : Members<T>()) out.push_back(value);
    return out;
  }

  // Throws std::invalid_argument when two members share one value.
  template <Engine::DescribedEnum T>
  static std::map<int, std::string> ConvertToDictionaryKeyInt() {
    std::map<int, std::string> out;
    for (const auto& [value, name] : Members<T>())
      if (!out.emplace(value, std::string(name)).second) throw Duplicate(value);
    return out;
  }

  // Throws std::invalid_argument when two members share one value.
  template <Engine::DescribedEnum T>
  static std::map<std::string, int> ConvertToDictionaryKeyString() {
    auto members = Members<T>();
    // The map below is keyed by name and would not notice a shared value. Sorting has put equal
    // values side by side, so comparing neighbours finds them all.
    for (std::size_t i = 1; i < members.size(); ++i)
      if (members[i].first == members[i - 1].first) throw Duplicate(members[i].first);
    std::map<std::string, int> out;
    for (const auto& [value, name] : members) out.emplace(std::string(name), value);
    return out;
  }

 private:
  template <Engine::DescribedEnum T>
  static std::vector<std::pair<int, std::string_view>> Members() {
    static_assert(sizeof(std::underlying_type_t<T>) <= sizeof(std::int32_t), "members must have 32-bit values");
    std::vector<std::pair<int, std::string_view>> out;
    for (const auto& [value, name] : Engine::Enum<T>::Entries())
      out.emplace_back(static_cast<int>(static_cast<std::underlying_type_t<T>>(value)), name);
    // Read as unsigned, -1 becomes 4294967295, so the values -1, 0, 2 come out as 0, 2, -1.
    // Members with equal values keep the order of Entries.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
      return static_cast<std::uint32_t>(a.first) < static_cast<std::uint32_t>(b.first);
    });
    return out;
  }

  static std::invalid_argument Duplicate(int value) {
    return std::invalid_argument("EnumHelper: two members share the value " + std::to_string(value));
  }
};
