// Dictionary, collection and text helpers of the framework: insert-or-replace on ordered
// dictionaries, key/value pairs read from flat lists, chunking of long texts for the log, and
// invariant float parsing.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Random.h"
#include "Shared/Service/Tracking/TrackingValue.h"
#include "Shared/Utils/Boxed.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Utils {

using BoxedMap = OrderedMap<std::string, Boxed>;
using StringMap = OrderedMap<std::string, std::string>;

class LinqUtility {
 public:
  // dict[name] = value: replaced in place when the key exists, else added at the end.
  template <class V>
  static void Upsert(OrderedMap<std::string, V>& dict, std::string_view name, std::type_identity_t<V> value) {
    dict.Set(name, std::move(value));
  }
  // Every entry of `other`, in its order.
  template <class V>
  static void Upsert(OrderedMap<std::string, V>& dict, const OrderedMap<std::string, V>& other) {
    for (const auto& [key, value] : other) dict.Set(key, value);
  }
  // False when the key already holds the same value (the same behaviour, for a behaviour); else
  // upserts and returns true.
  static bool UpsertWithResult(BoxedMap& dict, std::string_view name, Boxed value);
  // A value object is stored as its text.
  static void UpsertPrimaryValue(BoxedMap& dict, std::string_view name, Boxed value);
  static void UpsertPrimaryValue(BoxedMap& dict, std::string_view name, const Service::Tracking::ValueObject& value);
  static void UpsertPrimaryValue(Service::Tracking::TrackingParams& dict, std::string_view name,
                                 Service::Tracking::TrackingValue value);
  // False, and nothing changes, when the key exists; else adds and returns true.
  template <class V>
  static bool AddIfNotExisted(OrderedMap<std::string, V>& dict, std::string_view name, std::type_identity_t<V> value) {
    return dict.TryAdd(name, std::move(value));
  }

  // items read as pairs (key, value, key, ...), each upserted; a trailing odd item is ignored.
  static void AddRange(StringMap& collection, const std::vector<std::string>& items);
  static void AddRange(StringMap& collection, const StringMap& items);
  // Every item in order, added as the collection adds (a set keeps one of each).
  template <class Collection, class Items>
  static void AddRange(Collection& collection, const Items& items) {
    for (const auto& item : items) {
      if constexpr (requires { collection.push_back(item); })
        collection.push_back(item);
      else
        collection.insert(item);
    }
  }

  // The stored value, or the default when the key (or, for a pointer, the dictionary) is missing.
  template <class Map>
  static typename Map::mapped_type Get(const Map& dict, const typename Map::key_type& key,
                                       typename Map::mapped_type defaultData) {
    auto it = dict.find(key);
    return it == dict.end() ? std::move(defaultData) : it->second;
  }
  template <class Map>
  static typename Map::mapped_type Get(const Map* dict, const typename Map::key_type& key,
                                       typename Map::mapped_type defaultData) {
    return dict ? Get(*dict, key, std::move(defaultData)) : std::move(defaultData);
  }

  // Each value's text form; a null value stays missing.
  static OrderedMap<std::string, std::optional<std::string>> Convert(const BoxedMap& dict);
  // Each value's text form; a null value becomes "null".
  static StringMap ToDictStringString(const BoxedMap& dict);

  // In place, backward Fisher-Yates with the engine's generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
      auto k = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i) + 1));
      using std::swap;
      swap(list[k], list[i]);
    }
  }

  // Consecutive pieces of at most chunkSize UTF-16 code units, the last one holding the rest; a
  // code point is never cut, so a piece ends one unit short rather than split a surrogate pair
  // (a code point wider than the whole chunk size gets a piece of its own). Empty text gives no
  // pieces; a chunk size of 0 or less throws std::invalid_argument.
  static std::vector<std::string> SplitIntoChunks(std::string_view source, int chunkSize);
  // Splits at every occurrence of sep and removes every blank from each piece; empty pieces stay.
  // An empty sep does not split.
  static std::vector<std::string> SplitBy(std::string_view source, std::string_view sep);

  // Trimmed and parsed with the invariant culture, whatever the process locale; throws
  // std::invalid_argument when it is no number.
  static float CastToFloat(std::string_view src);
  // The same, but a failure is logged and gives the default.
  static float CastToFloat(std::string_view src, float defaultValue);

  // The JSON text of the value.
  static std::string ToJsonString(const Boxed& obj);
};

}  // namespace Shared::Utils
