// An insertion-ordered dictionary: entries enumerate in the order their keys were first added, and
// a replaced value keeps its key's place, as the dictionaries behind JSON objects and event
// parameters must. Lookup is linear: it is meant for small maps of parameters.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Shared::Utils {

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // A repeated key takes the later value, in the first one's place.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

  template <class Q>
    requires std::equality_comparable_with<const K&, const Q&>
  const_iterator find(const Q& key) const {
    return std::find_if(_entries.begin(), _entries.end(), [&](const value_type& e) { return e.first == key; });
  }
  template <class Q>
    requires std::equality_comparable_with<const K&, const Q&>
  bool Contains(const Q& key) const {
    return find(key) != end();
  }
  template <class Q>
    requires std::equality_comparable_with<const K&, const Q&>
  const V* Find(const Q& key) const {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  template <class Q>
    requires std::equality_comparable_with<const K&, const Q&>
  V* Find(const Q& key) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const value_type& e) { return e.first == key; });
    return it == _entries.end() ? nullptr : &it->second;
  }

  // Inserts or replaces.
  template <class Q>
    requires std::constructible_from<K, Q&&>
  void Set(Q&& key, V value) {
    if (V* existing = Find(key))
      *existing = std::move(value);
    else
      _entries.emplace_back(K(std::forward<Q>(key)), std::move(value));
  }
  // Adds when the key is absent; false, and nothing changes, when it is present.
  template <class Q>
    requires std::constructible_from<K, Q&&>
  bool TryAdd(Q&& key, V value) {
    if (Contains(key)) return false;
    _entries.emplace_back(K(std::forward<Q>(key)), std::move(value));
    return true;
  }
  // The value of the key, added with a default value when absent.
  template <class Q>
    requires std::constructible_from<K, Q&&>
  V& operator[](Q&& key) {
    if (V* existing = Find(key)) return *existing;
    return _entries.emplace_back(K(std::forward<Q>(key)), V{}).second;
  }
  template <class Q>
    requires std::equality_comparable_with<const K&, const Q&>
  bool Remove(const Q& key) {
    auto it = find(key);
    if (it == end()) return false;
    _entries.erase(it);
    return true;
  }
  void Clear() { _entries.clear(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> _entries;
};

}  // namespace Shared::Utils
