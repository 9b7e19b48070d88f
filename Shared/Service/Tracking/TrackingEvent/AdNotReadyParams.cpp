/*
 * Defines the factories for a request that found no ad ready. Each fixes the ad unit and its
 * counter key, and leaves the placement to the caller.
 */
#include "Shared/Service/Tracking/TrackingEvent/AdNotReadyParams.h"

#include <utility>

#include "Shared/Service/Tracking/TrackingConst.h"

namespace Shared::Service::Tracking::TrackingEvent {

// An absent placement is accepted and passed on as it is, not replaced by a default.
AdNotReadyParams AdNotReadyParams::Interstitial(std::optional<std::string> placement) {
  return {AdUnit::Interstitial(), std::string(TrackingConst::InterstitialAdNotReadyCounterId), std::move(placement)};
}

AdNotReadyParams AdNotReadyParams::Rewarded(std::optional<std::string> placement) {
  return {AdUnit::Rewarded(), std::string(TrackingConst::RewardedAdNotReadyCounterId), std::move(placement)};
}

AdNotReadyParams AdNotReadyParams::Audio(std::optional<std::string> placement) {
  return {AdUnit::Audio(), std::string(TrackingConst::AudioAdNotReadyCounterId), std::move(placement)};
}

}  // namespace Shared::Service::Tracking::TrackingEvent
