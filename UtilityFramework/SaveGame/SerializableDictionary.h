// A dictionary kept in insertion order whose JSON form is three arrays of equal length:
// "_keyValues" and "_keys" (the keys, twice) and "_values". Reading builds it from "_keys" and
// "_values" pair by pair and ignores every other member. This is the form of the save files'
// outer document and of the dictionaries inside records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Json.h"

template <class K, class V>
class SerializableDictionary {
 public:
  using Entry = std::pair<K, V>;

  std::size_t Count() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

  V* Find(const K& key) {
    auto it = Position(key);
    return it == _entries.end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const { return const_cast<SerializableDictionary*>(this)->Find(key); }

  // A present key keeps its place and takes the new value; a new one goes last.
  V& Set(const K& key, V value) {
    if (V* present = Find(key)) return *present = std::move(value);
    return _entries.emplace_back(key, std::move(value)).second;
  }
  // The value under `key`, added with its default when missing.
  V& operator[](const K& key) {
    if (V* present = Find(key)) return *present;
    return _entries.emplace_back(key, V{}).second;
  }
  bool Remove(const K& key) {
    auto it = Position(key);
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
  }
  void Clear() { _entries.clear(); }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  friend void to_json(Engine::JsonValue& j, const SerializableDictionary& d) {
    Engine::JsonValue keys = Engine::JsonValue::array();
    Engine::JsonValue values = Engine::JsonValue::array();
    for (const auto& [key, value] : d._entries) {
      keys.push_back(Engine::Json::To(key));
      values.push_back(Engine::Json::To(value));
    }
    j = Engine::JsonValue::object();
    j["_keyValues"] = keys;
    j["_keys"] = std::move(keys);
    j["_values"] = std::move(values);
  }

  // Throws Engine::JsonError when the arrays are not arrays, differ in length or hold values of
  // the wrong type; `d` is then unchanged.
  friend void from_json(const Engine::JsonValue& j, SerializableDictionary& d) {
    if (!j.is_object()) throw Engine::JsonError("expected an object, got " + Engine::Json::KindName(j));
    static const Engine::JsonValue kNone = Engine::JsonValue::array();
    auto member = [&](const char* name) -> const Engine::JsonValue& {
      auto it = j.find(name);
      if (it == j.end()) return kNone;
      if (!it->is_array()) throw Engine::JsonError(name, "expected an array, got " + Engine::Json::KindName(*it));
      return *it;
    };
    const Engine::JsonValue& keys = member("_keys");
    const Engine::JsonValue& values = member("_values");
    if (keys.size() != values.size())
      throw Engine::JsonError("_values", std::to_string(values.size()) + " values for " + std::to_string(keys.size()) + " keys");
    SerializableDictionary read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      K key{};
      V value{};
      ReadAt(keys, i, "_keys", key);
      ReadAt(values, i, "_values", value);
      read.Set(key, std::move(value));
    }
    d = std::move(read);
  }

 private:
  auto Position(const K& key) {
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
  }
  template <class T>
  static void ReadAt(const Engine::JsonValue& array, std::size_t i, const char* name, T& out) {
    try {
      Engine::Json::Read(array[i], out);
    } catch (const Engine::JsonError& e) {
      throw e.Under("[" + std::to_string(i) + "]").Under(name);
    }
  }

  std::vector<Entry> _entries;
};
