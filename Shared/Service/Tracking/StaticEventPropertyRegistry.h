// The process-wide static event properties by name (the level, the game mode, the session id),
// which the static-property modifier copies into every event whose name the app configuration
// lists. Callers fill and empty it; it lasts until the process ends and is not saved. It is
// locked, because the session handlers write it from the Android UI thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Service/Tracking/TrackingProperty.h"

namespace Shared::Service::Tracking {

class StaticEventPropertyRegistry {
 public:
  // Inserts or replaces under the property's name.
  static void SetProperty(const ITrackingProperty& property);
  static void SetProperty(std::string key, TrackingValue value);
  static void SetProperties(const std::vector<TrackingProperty>& properties);
  // Alternating names and values. An odd length throws std::invalid_argument
  // "Invalid keyValueParams with length {n}"; a name that is not a text throws
  // "keyValueParams[{i}] is not string type." for the first such index. Nothing is stored when
  // it throws.
  static void SetProperties(const std::vector<TrackingValue>& keyValueParams);
  // An empty key throws "string.IsNullOrEmpty(e.Key)", a null value "e.Value == null for " + key;
  // nothing is stored when it throws.
  static void SetProperties(const TrackingParams& properties);
  // None when the name is absent.
  static std::optional<TrackingProperty> GetProperty(std::string_view name);
  // Absent names are ignored.
  static void RemoveProperties(const std::vector<std::string>& propertyNames);

  // Tests: forgets every property.
  static void Clear();
};

}  // namespace Shared::Service::Tracking
