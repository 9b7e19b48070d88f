// A named static event property (the current level, the game mode) that the static-property
// modifier copies into events. JSON {"n": name, "v": value}.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingValue.h"
#include "Shared/Service/Tracking/ValueObject.h"

namespace Shared::Service::Tracking {

class ITrackingProperty {
 public:
  virtual ~ITrackingProperty() = default;
  virtual const std::string& PropertyName() const = 0;
  virtual const TrackingValue& PropertyValue() const = 0;
};

class TrackingProperty final : public ITrackingProperty {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingProperty";

  // A value object is stored as its text; anything else, null included, as it is.
  TrackingProperty(std::string propertyName, TrackingValue propertyValue);
  // Another property gives its value.
  TrackingProperty(std::string propertyName, const ITrackingProperty& propertyValue);

  const std::string& PropertyName() const override { return _propertyName; }
  const TrackingValue& PropertyValue() const override { return _propertyValue; }

  // "level" with the 32-bit level.
  static TrackingProperty Level(int value);
  // "mode_game" with the mode's text.
  static TrackingProperty GameMode(const Tracking::GameMode& value);
  // "level_design".
  static TrackingProperty LevelDesign(std::string levelDesign);

  // The JSON text of the property.
  std::string ToString() const;

 private:
  std::string _propertyName;
  TrackingValue _propertyValue;
};

}  // namespace Shared::Service::Tracking
