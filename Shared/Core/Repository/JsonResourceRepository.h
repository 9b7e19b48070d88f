// Read-only records from JSON text resources shipped with the app, loaded on first use and kept:
//  - JsonResourceRepository<T>: the resource is one T;
//  - TwoLevelJsonResourceRepository<T>: the resource is an object of objects; the member named by
//    the key is the T (a resource without it throws std::out_of_range from Load and Get);
//  - DictionaryResourceRepository<T>: the resource is an object from id to T.
// A missing or empty resource stays unloaded and is tried again at the next Get; so is one that
// does not read as the type, after an error in the log.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Shared/Utilities/TypeUtils.h"

namespace Shared::Core::Repository {

template <class T>
class IJsonResourceRepository {
 public:
  virtual ~IJsonResourceRepository() = default;
  virtual bool IsLoaded() const = 0;
  virtual void Load() = 0;
  // The loaded record, kept by the repository; null while the resource cannot be loaded.
  virtual const T* Get() = 0;
};

namespace Detail {
// The resource's JSON; none (logged when it is there but malformed) for a missing or empty one.
std::optional<Engine::JsonValue> LoadJsonResource(std::string_view tag, const std::string& filePath);
// Reads `json` into `out`; false, logged, when it is not of the type.
template <class T>
bool ReadResource(std::string_view tag, const std::string& filePath, const Engine::JsonValue& json, T& out) {
  try {
    Engine::Json::Read(json, out);
    return true;
  } catch (const Engine::JsonError& e) {
    Engine::Log::Error(std::string(tag) + "->Load: " + filePath + " is not valid: " + e.what());
    return false;
  }
}
}  // namespace Detail

template <class T>
class JsonResourceRepository : public IJsonResourceRepository<T> {
 public:
  static constexpr std::string_view Tag = "JsonResourceRepository";

  explicit JsonResourceRepository(std::string filePath) : _filePath(std::move(filePath)) {}

  bool IsLoaded() const override { return _t.has_value(); }
  void Load() override {
    if (IsLoaded()) return;
    std::optional<Engine::JsonValue> json = Detail::LoadJsonResource(Tag, _filePath);
    if (!json) return;
    std::optional<T> value;
    if (Detail::ReadResource(Tag, _filePath, *json, value)) _t = std::move(value);
  }
  const T* Get() override {
    Load();
    return _t ? &*_t : nullptr;
  }

 private:
  std::string _filePath;
  std::optional<T> _t;
};

template <class T>
class TwoLevelJsonResourceRepository : public IJsonResourceRepository<T> {
 public:
  static constexpr std::string_view Tag = "TwoLevelJsonResourceRepository";

  // At the entity resource path of T.
  explicit TwoLevelJsonResourceRepository(std::string keyName)
      : TwoLevelJsonResourceRepository(Utilities::TypeUtils::ResoleEntityResourceFullname<T>(), std::move(keyName)) {}
  TwoLevelJsonResourceRepository(std::string filePath, std::string keyName)
      : _filePath(std::move(filePath)), _keyName(std::move(keyName)) {}

  bool IsLoaded() const override { return _t.has_value(); }
  void Load() override {
    if (IsLoaded()) return;
    std::optional<Engine::JsonValue> json = Detail::LoadJsonResource(Tag, _filePath);
    if (!json) return;
    auto member = json->is_object() ? json->find(_keyName) : json->end();
    if (member == json->end())
      throw std::out_of_range(std::string(Tag) + "->Load: " + _filePath + " has no member " + _keyName);
    std::optional<T> value;
    if (Detail::ReadResource(Tag, _filePath, *member, value)) _t = std::move(value);
  }
  const T* Get() override {
    Load();
    return _t ? &*_t : nullptr;
  }

 private:
  std::string _filePath;
  std::string _keyName;
  std::optional<T> _t;
};

template <class T>
class IDictionaryResourceRepository {
 public:
  virtual ~IDictionaryResourceRepository() = default;
  virtual bool IsLoaded() const = 0;
  virtual void Load() = 0;
  // The record under `id`, or `defaultValue` when there is none or nothing could be loaded.
  virtual T Get(const std::string& id, T defaultValue = T{}) = 0;
};

template <class T>
class DictionaryResourceRepository : public IDictionaryResourceRepository<T> {
 public:
  static constexpr std::string_view Tag = "DictionaryResourceRepository";

  // At the entity resource path of T.
  DictionaryResourceRepository()
      : DictionaryResourceRepository(Utilities::TypeUtils::ResoleEntityResourceFullname<T>()) {}
  explicit DictionaryResourceRepository(std::string filePath) : _filePath(std::move(filePath)) {}

  bool IsLoaded() const override { return _t.has_value(); }
  void Load() override {
    if (IsLoaded()) return;
    std::optional<Engine::JsonValue> json = Detail::LoadJsonResource(Tag, _filePath);
    if (!json) return;
    if (!json->is_object()) {
      Engine::Log::Error(std::string(Tag) + "->Load: " + _filePath + " is not a JSON object");
      return;
    }
    std::map<std::string, T, std::less<>> values;
    for (const auto& [id, entry] : json->items())
      if (!Detail::ReadResource(Tag, _filePath, entry, values[id])) return;
    _t = std::move(values);
  }
  T Get(const std::string& id, T defaultValue = T{}) override {
    Load();
    if (!_t) return defaultValue;
    auto it = _t->find(id);
    return it == _t->end() ? std::move(defaultValue) : it->second;
  }

 private:
  std::string _filePath;
  std::optional<std::map<std::string, T, std::less<>>> _t;
};

}  // namespace Shared::Core::Repository
