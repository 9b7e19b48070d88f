/*
 * Builds name and value pairs for the static properties and writes them as JSON. The factories fix
 * the name and leave the conversion of the value to the constructors.
 */
#include "Shared/Service/Tracking/TrackingProperty.h"

#include <utility>

#include "Shared/Service/Tracking/PropertyConst.h"

namespace Shared::Service::Tracking {

TrackingProperty::TrackingProperty(std::string propertyName, TrackingValue propertyValue)
    : _propertyName(std::move(propertyName)), _propertyValue(propertyValue.PrimaryValue()) {}

// Copies the stored value as it is, without the PrimaryValue step of the other constructor.
TrackingProperty::TrackingProperty(std::string propertyName, const ITrackingProperty& propertyValue)
    : _propertyName(std::move(propertyName)), _propertyValue(propertyValue.PropertyValue()) {}

TrackingProperty TrackingProperty::Level(int value) { return {std::string(PropertyConst::LEVEL), value}; }

TrackingProperty TrackingProperty::GameMode(const Tracking::GameMode& value) {
  // Passes the mode's text, so the value is a plain string from the start.
  return {std::string(PropertyConst::GAME_MODE), value.Value()};
}

TrackingProperty TrackingProperty::LevelDesign(std::string levelDesign) {
  return {std::string(PropertyConst::LEVEL_DESIGN), std::move(levelDesign)};
}

std::string TrackingProperty::ToString() const {
  // A null value is still written: a property "level" holding null gives {"n":"level","v":null}.
  return Engine::Json::Dump(Engine::JsonValue{{"n", _propertyName}, {"v", _propertyValue.ToJson()}});
}

}  // namespace Shared::Service::Tracking
