/*
 * Stands in for the ad SDK's agent by logging what it is told. The setters just add an entry to
 * the agent's call log and change nothing else. The two screen measurements come from the script
 * of the current StandIn, which also owns the impression event handed out here.
 */
#include "Platform/Sdk/Ads/IronSource.h"

#include "Platform/Sdk/Ads/StandIn.h"

namespace Sdk::Ads {

// Looked up on each call, so a new current runtime brings its own agent and log.
IronSourceAgent& IronSource::Agent() { return Engine::Runtime::Current().Module<IronSourceAgent>(); }

Engine::Event<const std::optional<IronSourceImpressionData>&>& IronSourceEvents::onImpressionDataReadyEvent() {
  return StandIn::Current()._onImpression;
}

void IronSourceAgent::setUserId(std::string_view userId) { _calls.Record("setUserId", userId); }

void IronSourceAgent::setConsent(bool consent) { _calls.Record("setConsent", consent); }

void IronSourceAgent::setSegment(const IronSourceSegment& segment) {
  Engine::JsonValue j = Engine::JsonValue::object();
  // Tests presence, not value: an age of 0 is still written, while an unset one leaves the key
  // out.
  if (segment.age) j["age"] = *segment.age;
  if (segment.gender) j["gender"] = *segment.gender;
  j["customs"] = ToJson(segment.customs);
  _calls.Record("setSegment", j);
}

void IronSourceAgent::setMetaData(std::string_view key, std::string_view value) {
  _calls.Record("setMetaData", key, value);
}

void IronSourceAgent::setAdaptersDebug(bool enabled) { _calls.Record("setAdaptersDebug", enabled); }

void IronSourceAgent::shouldTrackNetworkState(bool track) { _calls.Record("shouldTrackNetworkState", track); }

void IronSourceAgent::setManualLoadRewardedVideo(bool manual) { _calls.Record("setManualLoadRewardedVideo", manual); }

void IronSourceAgent::onApplicationPause(bool paused) { _calls.Record("onApplicationPause", paused); }

void IronSourceAgent::launchTestSuite() { _calls.Record("launchTestSuite"); }

void IronSourceAgent::setNetworkData(std::string_view networkKey, std::string_view data) {
  _calls.Record("setNetworkData", networkKey, data);
}

// The width is ignored: by default 320 and 728 both give 50.
float IronSourceAgent::getMaximalAdaptiveHeight(float) const {
  return StandIn::Current().script().maximalAdaptiveHeight;
}

float IronSourceAgent::getDeviceScreenWidth() const { return StandIn::Current().script().deviceScreenWidth; }

}  // namespace Sdk::Ads
