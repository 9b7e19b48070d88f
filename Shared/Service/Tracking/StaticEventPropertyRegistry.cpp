/*
 * Keeps one map of properties behind one mutex, and each public operation that touches the map
 * holds that mutex for its whole access. The batch setters check their input before they lock,
 * then store under a single lock, so a rejected batch changes nothing and readers never see half
 * of one. Later entries replace earlier ones of the same name.
 */
#include "Shared/Service/Tracking/StaticEventPropertyRegistry.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Shared::Service::Tracking {

namespace {
// std::less<> lets find take a string_view without first building a std::string.
struct Store {
  std::mutex mutex;
  std::map<std::string, TrackingProperty, std::less<>> properties;
};
// Built on first use, so callers running during static initialisation still find a constructed
// store.
Store& TheStore() {
  static Store store;
  return store;
}

// The caller must already hold store.mutex. The name is copied out first because the property
// itself is moved into the map.
void Put(Store& store, TrackingProperty property) {
  std::string name = property.PropertyName();
  store.properties.insert_or_assign(std::move(name), std::move(property));
}
}  // namespace

// The property's accessors run while the lock is held, so they must not call back into the
// registry: std::mutex is not recursive.
void StaticEventPropertyRegistry::SetProperty(const ITrackingProperty& property) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  Put(store, TrackingProperty(property.PropertyName(), property.PropertyValue()));
}

// Takes no lock of its own, since the overload it forwards to does.
void StaticEventPropertyRegistry::SetProperty(std::string key, TrackingValue value) {
  SetProperty(TrackingProperty(std::move(key), std::move(value)));
}

void StaticEventPropertyRegistry::SetProperties(const std::vector<TrackingProperty>& properties) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  for (const TrackingProperty& p : properties) Put(store, p);
}

void StaticEventPropertyRegistry::SetProperties(const std::vector<TrackingValue>& keyValueParams) {
  if (keyValueParams.size() % 2 != 0)
    throw std::invalid_argument("Invalid keyValueParams with length " + std::to_string(keyValueParams.size()));
  // Checks only the even positions, which are the names: in {"level", 5, 7, "x"} index 2 is the
  // one reported.
  for (std::size_t i = 0; i < keyValueParams.size(); i += 2)
    if (!keyValueParams[i].TryGet<std::string>())
      throw std::invalid_argument("keyValueParams[" + std::to_string(i) + "] is not string type.");
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  for (std::size_t i = 0; i < keyValueParams.size(); i += 2)
    Put(store, TrackingProperty(*keyValueParams[i].TryGet<std::string>(), keyValueParams[i + 1]));
}

void StaticEventPropertyRegistry::SetProperties(const TrackingParams& properties) {
  for (const auto& [key, value] : properties) {
    if (key.empty()) throw std::invalid_argument("string.IsNullOrEmpty(e.Key)");
    if (value.IsNull()) throw std::invalid_argument("e.Value == null for " + key);
  }
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  for (const auto& [key, value] : properties) Put(store, TrackingProperty(key, value));
}

// Returns a copy made under the lock, so the result stays valid if another thread replaces or
// removes the property.
std::optional<TrackingProperty> StaticEventPropertyRegistry::GetProperty(std::string_view name) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = store.properties.find(name);
  if (it == store.properties.end()) return std::nullopt;
  return it->second;
}

void StaticEventPropertyRegistry::RemoveProperties(const std::vector<std::string>& propertyNames) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  for (const std::string& name : propertyNames) store.properties.erase(name);
}

void StaticEventPropertyRegistry::Clear() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.properties.clear();
}

}  // namespace Shared::Service::Tracking
