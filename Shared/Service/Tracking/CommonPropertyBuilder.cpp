/*
 * Collects properties in a map keyed by name. The typed setters differ only in the name and value
 * they hand to Put, and Build lists what was stored. A property that was never set is absent from
 * the list, not given a default.
 */
#include "Shared/Service/Tracking/CommonPropertyBuilder.h"

#include <utility>

#include "Shared/Service/Tracking/PropertyConst.h"

namespace Shared::Service::Tracking {

std::vector<TrackingProperty> CommonPropertyBuilder::Build() const {
  std::vector<TrackingProperty> out;
  // Copies the properties and leaves the builder as it was, so it can be extended and built again.
  for (const auto& [name, property] : _properties) out.push_back(property);
  return out;
}

IPropertyBuilder& CommonPropertyBuilder::Put(std::string_view name, TrackingValue value) {
  // The name is stored twice, as key and inside the property, because Build drops the keys.
  // SetLevel(3) followed by SetLevel(4) leaves one level property, with 4.
  _properties.Set(name, TrackingProperty(std::string(name), std::move(value)));
  return *this;
}

IPropertyBuilder& CommonPropertyBuilder::SetSessionId(std::int64_t sessionId) {
  return Put(PropertyConst::SESSION_ID, sessionId);
}
IPropertyBuilder& CommonPropertyBuilder::SetGameMode(std::string gameMode) {
  return Put(PropertyConst::GAME_MODE, std::move(gameMode));
}
IPropertyBuilder& CommonPropertyBuilder::SetTheme(std::string theme) {
  return Put(PropertyConst::THEME, std::move(theme));
}
IPropertyBuilder& CommonPropertyBuilder::SetLevel(std::int64_t level) { return Put(PropertyConst::LEVEL, level); }
IPropertyBuilder& CommonPropertyBuilder::SetSubLevel(std::int64_t subLevel) {
  return Put(PropertyConst::SUB_LEVEL, subLevel);
}
IPropertyBuilder& CommonPropertyBuilder::SetStage(std::string stage) {
  return Put(PropertyConst::STAGE, std::move(stage));
}
IPropertyBuilder& CommonPropertyBuilder::SetSegment(std::string segment) {
  return Put(PropertyConst::SEGMENT, std::move(segment));
}
IPropertyBuilder& CommonPropertyBuilder::SetStartCount(std::int64_t startCount) {
  return Put(PropertyConst::START_COUNT, startCount);
}

}  // namespace Shared::Service::Tracking
