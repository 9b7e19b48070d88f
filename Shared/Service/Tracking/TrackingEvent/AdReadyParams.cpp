/*
 * Defines the factories for a request that found an ad ready. Each fixes the ad unit and its
 * counter key, and takes the placement from the caller.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdReadyParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

// The placement may be absent; it is moved on to the event unchecked.
AdReadyParams AdReadyParams::Interstitial(std::optional<std::string> placement) {
  return {AdUnit::Interstitial(), std::string(TrackingConst::InterstitialAdReadyCounterId), std::move(placement)};
}

AdReadyParams AdReadyParams::Rewarded(std::optional<std::string> placement) {
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdReadyCounterId), std::move(placement)};
}

AdReadyParams AdReadyParams::Audio(std::optional<std::string> placement) {
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdReadyCounterId), std::move(placement)};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
