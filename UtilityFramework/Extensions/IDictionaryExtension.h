// Tests and reverse lookups on dictionaries (any map type: std::map, std::unordered_map or an
// insertion-ordered map). Lookups walk the entries in the map's own order. A null dictionary is a
// null pointer: only IsNull and IsNullOrEmpty accept one.
#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

template <class Map>
concept KeyValueMap = requires(const Map& m) {
  typename Map::key_type;
  typename Map::mapped_type;
  { m.size() } -> std::convertible_to<std::size_t>;
  m.begin()->first;
  m.begin()->second;
};

class IDictionaryExtension {
 public:
  template <KeyValueMap Map>
  static bool IsNull(const Map* dict) {
    return dict == nullptr;
  }
  template <KeyValueMap Map>
  static bool IsEmpty(const Map& dict) {
    return dict.size() == 0;
  }
  template <KeyValueMap Map>
  static bool IsNullOrEmpty(const Map* dict) {
    return dict == nullptr || dict->size() == 0;
  }
  template <KeyValueMap Map>
  static bool IsIndexValid(const Map& dict, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < dict.size();
  }
  template <KeyValueMap Map>
  static bool IsIndexOutOfList(const Map& dict, int index) {
    return !IsIndexValid(dict, index);
  }

  // The key of the first entry holding value; false with a default key when none does.
  template <KeyValueMap Map>
  static bool TryGetKeyByValue(const Map& dict, const typename Map::mapped_type& value,
                               typename Map::key_type& key) {
    for (const auto& [k, v] : dict) {
      if (v == value) {
        key = k;
        return true;
      }
    }
    key = typename Map::key_type{};
    return false;
  }

  template <KeyValueMap Map>
  static std::vector<typename Map::key_type> GetKeysByValue(const Map& dict, const typename Map::mapped_type& value) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [k, v] : dict)
      if (v == value) keys.push_back(k);
    return keys;
  }
};
