/*
 * Wraps the key and the value's text in a fresh segment on each call, so earlier properties are
 * not carried along in it.
 */
#include "Shared/Service/Tracking/Handler/LevelPlay/LevelPlayUserPropertyHandler.h"

#include "Platform/Sdk/Ads/IronSource.h"

namespace Shared::Service::Tracking::Handler::LevelPlay {

void LevelPlayUserPropertyHandler::Handle(const std::string& key, const TrackingValue& value) {
  Sdk::Ads::IronSource::Agent().setSegment(Sdk::Ads::IronSourceSegment{{{key, value.ToText().value_or("")}}});
}

}  // namespace Shared::Service::Tracking::Handler::LevelPlay
